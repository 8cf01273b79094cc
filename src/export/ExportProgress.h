#pragma once

namespace quorvel {

// How a long export reports on itself and learns that it must stop. Called on the thread that
// runs the export.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;
    virtual void setProgress(double fraction) = 0; // 0 to 1
    virtual bool isCancelled() const { return false; }
};

} // namespace quorvel
