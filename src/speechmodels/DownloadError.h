#pragma once

#include <QString>

namespace quorvel {

// Why a download failed. An answer other than 200 has domain "http" and the status as code;
// transport failures have domain "network" and Qt's network error code; a finished file that
// cannot be put in place has domain "file".
struct DownloadError {
    QString domain;
    int code = 0;
    QString message;

    QString toString() const { return QStringLiteral("%1 error %2: %3").arg(domain).arg(code).arg(message); }
};

} // namespace quorvel
