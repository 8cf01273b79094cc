#pragma once

#include "document/Date.h"
#include "export/ExportedProject.h"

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
// More letters of right-to-left scripts (Arabic, Hebrew…) than of left-to-right ones.
bool mainlyRightToLeft(const QString& text);

// "2024-05-01T10:00:00Z": UTC, whole seconds, the xsd:dateTime form every reader parses. Empty
// when the date is not a valid time such a date can hold (years 1 to 9999).
QString dateTime(const Date& date);
// The date of what has no interview of its own: the latest interview's, so that two exports of
// an unchanged project agree; the reference date 2001-01-01 when no interview has a usable one.
QString latestDateTime(const ExportedProject& project);

} // namespace quorvel::exporttext
