#pragma once

#include <QString>
#include <QStringList>

namespace quorvel::exporttext {

// Tile times count hundredths of a second.

// "01:02:03": hours, minutes and seconds, negative times as 00:00:00.
QString clockTime(qint64 hundredths);
// "3.25", "-0.50": seconds with two decimals and a decimal point, whatever the locale.
QString decimalSeconds(qint64 hundredths);

// The lines of a text, split at LF, CR LF, CR and the Unicode line and paragraph separators.
QStringList lines(const QString& text);
bool hasLineBreak(const QString& text);
// The text on one line: each line break becomes one space.
QString oneLine(const QString& text);
// Without the characters XML 1.0 cannot carry (control characters other than tab and line
// breaks, U+FFFE, U+FFFF and unpaired surrogates); the rest is left as it is.
QString xmlSafe(const QString& text);
// Characters as Unicode counts them (a surrogate pair is one).
qsizetype codePointCount(const QString& text);

} // namespace quorvel::exporttext
