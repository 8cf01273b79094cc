#include "document/plist/PlistObjectReader.h"

#include "document/plist/PlistTrailer.h"

#include <cstring>

#include <QCoreApplication>

namespace quorvel::plist {

namespace {

QString hexMarker(quint8 marker)
{
    return QStringLiteral("0x%1").arg(marker, 2, 16, QLatin1Char('0'));
}

double bigEndianDouble(const uchar* p)
{
    const quint64 bits = qFromBigEndian<quint64>(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

float bigEndianFloat(const uchar* p)
{
    const quint32 bits = qFromBigEndian<quint32>(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

} // namespace

bool PlistObjectReader::failWith(const char* message)
{
    return fail(QString::fromLatin1(message));
}

bool PlistObjectReader::failTooDeep()
{
    return fail(QCoreApplication::translate("ProjectSchema", "nesting deeper than %1 levels").arg(maxDepth));
}

bool PlistObjectReader::failUnsupported(quint8 marker)
{
    return fail(QCoreApplication::translate("ProjectSchema", "unsupported object type %1").arg(hexMarker(marker)));
}

bool PlistObjectReader::readTrailer()
{
    if (const QString reason = PlistTrailer::checkStart(m_size, m_size >= 8 ? m_source.bytes(0, 8) : nullptr);
        !reason.isEmpty())
        return fail(reason);
    PlistTrailer trailer;
    if (const QString reason = trailer.read(m_source.bytes(m_size - PlistTrailer::size, PlistTrailer::size), m_size);
        !reason.isEmpty())
        return fail(reason);
    m_offsetSize = trailer.offsetSize;
    m_refSize = trailer.refSize;
    m_objectCount = trailer.objectCount;
    m_topObject = trailer.topObject;
    m_offsetTable = trailer.offsetTable;
    m_state.assign(m_objectCount, untouched);
    return true;
}

QString PlistObjectReader::stringOf(const PlistObject& string)
{
    const quint64 count = string.count;
    const auto kind = string.marker >> 4;
    const uchar* p = m_source.bytes(string.pos, kind == 0x6 ? 2 * count : count);
    if (kind == 0x5)
        return QString::fromLatin1(reinterpret_cast<const char*>(p), qsizetype(count));
    if (kind == 0x7)
        return QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(count));
    QString s(qsizetype(count), Qt::Uninitialized);
    QChar* d = s.data();
    for (quint64 i = 0; i < count; ++i)
        d[i] = QChar(char16_t((p[2 * i] << 8) | p[2 * i + 1]));
    return s;
}

double PlistObjectReader::realOf(const PlistObject& real)
{
    if (real.marker == 0x22)
        return double(bigEndianFloat(m_source.bytes(real.pos, 4)));
    return bigEndianDouble(m_source.bytes(real.pos, 8));
}

Date PlistObjectReader::dateOf(const PlistObject& date)
{
    return Date{bigEndianDouble(m_source.bytes(date.pos, 8))};
}

} // namespace quorvel::plist
