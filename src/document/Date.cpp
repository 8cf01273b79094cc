#include "document/Date.h"

#include <cmath>

namespace quorvel {

Date Date::fromDateTime(const QDateTime& dateTime)
{
    return Date{double(dateTime.toMSecsSinceEpoch() - referenceDateMSecsSinceEpoch) / 1000.0};
}

QDateTime Date::toDateTime() const
{
    const double ms = std::floor(secondsSinceReferenceDate * 1000.0 + 0.5);
    // Outside what QDateTime can hold (or NaN from a hostile file): an invalid date, never UB.
    if (!std::isfinite(ms) || std::fabs(ms) > 1e17)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(ms) + referenceDateMSecsSinceEpoch, Qt::UTC);
}

QString Date::toIsoString() const
{
    return toDateTime().toString(Qt::ISODateWithMs);
}

} // namespace quorvel
