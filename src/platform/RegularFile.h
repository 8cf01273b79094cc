#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

namespace quorvel {

// Opens path for reading only when it is a regular file (or a symbolic link to one). Opening a
// FIFO waits for a writer that may never come, and a device (/dev/zero) never ends; both are
// refused without blocking. The test is made on what was opened, not on the name, so the file
// cannot be swapped between the test and the reading.
bool openRegularFile(QFile& file, const QString& path, QString* error = nullptr);

// The whole content of a regular file, or none with the reason.
std::optional<QByteArray> readRegularFile(const QString& path, QString* error = nullptr);

} // namespace quorvel
