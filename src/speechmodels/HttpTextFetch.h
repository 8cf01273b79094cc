#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace quorvel {

struct HttpTextResult {
    bool ok = false;
    int status = 0;    // HTTP status, 0 when no answer came
    QByteArray body;
    QString error;     // one line, empty when ok
};

// A plain GET through the shared HTTP client that waits for the answer, at most timeoutMs;
// main thread only, like the client. The wait runs a local event loop
// that leaves user input queued, so the caller's window stays frozen as a blocking read would
// keep it, but an unreachable host costs seconds, not minutes.
HttpTextResult fetchTextBlocking(const QUrl& url, int timeoutMs);

} // namespace quorvel
