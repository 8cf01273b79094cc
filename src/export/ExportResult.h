#pragma once

#include <QString>

namespace quorvel {

struct ExportResult {
    QString error;          // one line for the user; empty when the export was written
    bool cancelled = false; // stopped on request: nothing was written, and no error to show

    static ExportResult success() { return {}; }
    static ExportResult failure(QString why) { return {.error = std::move(why)}; }
    static ExportResult stopped() { return {.cancelled = true}; }
    bool ok() const { return error.isEmpty() && !cancelled; }
};

} // namespace quorvel
