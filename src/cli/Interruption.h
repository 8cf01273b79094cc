#pragma once

#include "transcription/FFmpegRunner.h"

#include <QTimer>

#include <csignal>
#include <functional>
#include <memory>

namespace quorvel::cli {

// SIGINT and SIGTERM while a command works on a project: instead of dying half-way, the command
// stops its current step, removes its temporary files, leaves the project as it was and exits
// with 128 + the signal's number (130 for SIGINT, 143 for SIGTERM).
//
// The handler itself only records the signal and stops the FFmpeg runs through token() (an
// atomic store, safe in a handler); a timer on the main thread's event loop hands the signal to
// the step that runs there (setStop).
class Interruption {
public:
    // Installs the handlers; the destructor puts the previous ones back.
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // The signal received since construction; 0 when none.
    int signal() const;
    int exitStatus() const { return 128 + signal(); }
    // Stops every FFmpeg run it is given as soon as a signal comes.
    std::shared_ptr<FFmpegCancelToken> token() const { return m_token; }
    // What stops the step under way; called once, on the main thread, while an event loop runs.
    void setStop(std::function<void()> stop);

private:
    std::shared_ptr<FFmpegCancelToken> m_token;
    std::function<void()> m_stop;
    QTimer m_poll;
    struct sigaction m_previousInt {};
    struct sigaction m_previousTerm {};
};

} // namespace quorvel::cli
