#include "export/ExportGuids.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

// The namespace of every GUID this application derives; fixed once and for all.
const QUuid applicationNamespace(QStringLiteral("{6f1d3c52-8a4e-4b7e-9d21-5c0e7a93b4f8}"));

} // namespace

ExportGuids::ExportGuids(const ExportedProject& project)
    : m_project(QUuid::createUuidV5(applicationNamespace,
                                    QStringLiteral("project\n%1\n%2").arg(project.client, project.projectName)))
{
}

QUuid ExportGuids::user() const
{
    return below(m_project, QStringLiteral("user"));
}

QUuid ExportGuids::code(const QString& tag) const
{
    return below(m_project, QStringLiteral("code\n") + tag);
}

QUuid ExportGuids::mark(const char* name) const
{
    return below(m_project, QStringLiteral("mark\n") + QString::fromLatin1(name));
}

QUuid ExportGuids::speakers() const
{
    return below(m_project, QStringLiteral("speakers"));
}

QUuid ExportGuids::speaker(const QString& name) const
{
    return below(m_project, QStringLiteral("speaker\n") + name);
}

QUuid ExportGuids::variable(const char* name) const
{
    return below(m_project, QStringLiteral("variable\n") + QString::fromLatin1(name));
}

QUuid ExportGuids::source(const ExportedInterview& interview) const
{
    if (!interview.interview)
        return below(m_project, QStringLiteral("no interview"));
    // The date keeps apart interviews of two projects that share client, name and ids.
    return below(m_project, QStringLiteral("interview\n%1\n%2")
                                .arg(interview.interview->id)
                                .arg(interview.interview->date.secondsSinceReferenceDate, 0, 'g', 17));
}

QUuid ExportGuids::transcript(const QUuid& source)
{
    return below(source, QStringLiteral("transcript"));
}

QUuid ExportGuids::tile(const QUuid& source, const ExportedTile& exported)
{
    const Tile& tile = exported.tile;
    QByteArray name = QByteArrayLiteral("tile\n");
    name += QByteArray::number(tile.start);
    name += '\n';
    name += tile.end ? QByteArray::number(*tile.end) : QByteArrayLiteral("-");
    name += '\n';
    name += QByteArray::number(exported.occurrence);
    return belowUtf8(source, name);
}

QUuid ExportGuids::below(const QUuid& parent, const QString& what)
{
    return belowUtf8(parent, what.toUtf8());
}

QUuid ExportGuids::belowUtf8(const QUuid& parent, QByteArrayView what)
{
    // The standard name-based UUID (version 5, as QUuid::createUuidV5 makes it): the first 16
    // bytes of the SHA-1 of the parent's bytes and the name. One hash object per thread instead
    // of one per GUID: an export derives several for each tile.
    thread_local QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.reset();
    char bytes[16];
    qToBigEndian(parent.data1, bytes);
    qToBigEndian(parent.data2, bytes + 4);
    qToBigEndian(parent.data3, bytes + 6);
    std::copy(std::begin(parent.data4), std::end(parent.data4), bytes + 8);
    hash.addData(QByteArrayView(bytes, 16));
    hash.addData(what);
    QUuid result = QUuid::fromRfc4122(hash.resultView().first(16));
    result.data3 = ushort((result.data3 & 0x0FFF) | 0x5000);
    result.data4[0] = uchar((result.data4[0] & 0x3F) | 0x80);
    return result;
}

} // namespace quorvel
