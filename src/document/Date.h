#pragma once

#include <QDateTime>

namespace quorvel {

// An instant as the project file keeps it: seconds since 2001-01-01 00:00:00 UTC as a double.
// Kept in that form so that fractions and dates before 2001 survive a round trip unchanged.
struct Date {
    double secondsSinceReferenceDate = 0;

    static constexpr qint64 referenceDateMSecsSinceEpoch = 978307200000LL;

    static Date fromDateTime(const QDateTime& dateTime);
    static Date now() { return fromDateTime(QDateTime::currentDateTimeUtc()); }
    QDateTime toDateTime() const; // UTC, millisecond precision
    QString toIsoString() const;  // ISO 8601 UTC with milliseconds

    friend bool operator==(const Date&, const Date&) = default;
};

} // namespace quorvel
