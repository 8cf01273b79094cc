#pragma once

#include <QString>

namespace quorvel {

// A fresh path in the system's temporary folder: an upper-case UUID plus the given extension
// ("m4a", "wav"…). Nothing is created.
QString temporaryFilePath(const QString& extension);

} // namespace quorvel
