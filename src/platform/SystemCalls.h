#pragma once

#include <QString>

namespace quorvel {

// The system's own words for an errno value, as the user's locale gives them.
QString systemReason(int error);

// Writes all of data to fd, going on after a signal interrupts the call. On failure errno holds
// the reason and part of the data may have been written.
bool writeAll(int fd, const char* data, qint64 size);

} // namespace quorvel
