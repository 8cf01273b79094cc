#include "export/ExportText.h"

#include <algorithm>

namespace quorvel::exporttext {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

bool xmlCannotCarry(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

} // namespace

QString clockTime(qint64 hundredths)
{
    // By hand: exports write one per tile, and QString::arg parses its pattern each time.
    const qint64 seconds = std::max<qint64>(hundredths, 0) / 100;
    const QString hours = QString::number(seconds / 3600);
    QString out;
    out.reserve(hours.size() + 7);
    if (hours.size() < 2)
        out += u'0';
    out += hours;
    for (const qint64 part : {seconds / 60 % 60, seconds % 60}) {
        out += u':';
        out += QChar(u'0' + char16_t(part / 10));
        out += QChar(u'0' + char16_t(part % 10));
    }
    return out;
}

QString decimalSeconds(qint64 hundredths)
{
    // Integer arithmetic: a double would print 0.29 as 0.28999999999999998.
    const bool negative = hundredths < 0;
    const quint64 magnitude = negative ? 0 - quint64(hundredths) : quint64(hundredths);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QStringList lines(const QString& text)
{
    QStringList out;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!isLineBreak(c))
            continue;
        out << text.mid(begin, i - begin);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        begin = i + 1;
    }
    out << text.mid(begin);
    return out;
}

bool hasLineBreak(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), isLineBreak);
}

QString oneLine(const QString& text)
{
    return hasLineBreak(text) ? lines(text).join(QLatin1Char(' ')) : text;
}

QString xmlSafe(const QString& text)
{
    const auto needsWork = [](const QString& s) {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s.at(i).unicode();
            if (xmlCannotCarry(c) || QChar::isSurrogate(c))
                return true;
        }
        return false;
    };
    if (!needsWork(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out += text.at(i);
            out += text.at(++i);
        } else if (!xmlCannotCarry(c) && !QChar::isSurrogate(c)) {
            out += text.at(i);
        }
    }
    return out;
}

qsizetype codePointCount(const QString& text)
{
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}

bool mainlyRightToLeft(const QString& text)
{
    qsizetype balance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (c < 0x0590) { // the first right-to-left block is Hebrew
            balance -= QChar::isLetter(c) ? 1 : 0;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        const QChar::Direction direction = QChar::direction(c);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            ++balance;
        else if (direction == QChar::DirL)
            --balance;
    }
    return balance > 0;
}

QString dateTime(const Date& date)
{
    const QDateTime time = date.toDateTime();
    if (!time.isValid() || time.date().year() < 1 || time.date().year() > 9999)
        return {};
    return time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString latestDateTime(const ExportedProject& project)
{
    QString latest;
    for (const ExportedInterview& interview : project.interviews) {
        const QString date = interview.interview ? dateTime(interview.interview->date) : QString();
        if (date > latest) // the fixed-width form sorts as the time does
            latest = date;
    }
    return latest.isEmpty() ? QStringLiteral("2001-01-01T00:00:00Z") : latest;
}

} // namespace quorvel::exporttext
