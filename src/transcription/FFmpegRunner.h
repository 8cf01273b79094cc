#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// How an FFmpeg run ended, as far as the process can tell us.
struct FFmpegReturnCode {
    int value = 0;
    bool cancelled = false; // we stopped it; value is then meaningless

    bool isSuccess() const { return !cancelled && value == 0; }
    bool isCancel() const { return cancelled; }
    QString description() const;
};

enum class FFmpegState { Created, Running, Failed, Completed };

// The record of one run.
struct FFmpegSession {
    QStringList arguments;
    FFmpegState state = FFmpegState::Created;
    std::optional<FFmpegReturnCode> returnCode; // none when FFmpeg never ran or crashed
    std::optional<QString> failStackTrace;      // FFmpeg's last complaint on a failed run
    // The system's reason ("No space left on device") when FFmpeg could not write its output.
    // FFmpeg still ends with 0 when the disk fills while it writes the file's last part, and
    // leaves a cut-short file behind.
    std::optional<QString> outputError;

    QString stateText() const;
    // Ended with 0 and wrote its output whole.
    bool succeeded() const { return returnCode && returnCode->isSuccess() && !outputError; }
};

struct FFmpegStatistics {
    qint32 time = 0; // milliseconds of media processed so far
};

// Lets another thread stop a run; the run then ends as cancelled.
class FFmpegCancelToken {
public:
    void cancel() { m_requested = true; }
    bool isCancelled() const { return m_requested; }

private:
    std::atomic_bool m_requested{false};
};

// Runs the ffmpeg program. Arguments always travel as a vector, never through a shell or a
// single string, so a path holding spaces or quotes stays one argument.
class FFmpegRunner {
public:
    using Completion = std::function<void(std::optional<FFmpegSession>)>;
    using LogHandler = std::function<void(const QString& line)>;
    using StatisticsHandler = std::function<void(const FFmpegStatistics&)>;

    // Blocks until FFmpeg has ended. None when there is nothing to run.
    static std::optional<FFmpegSession> execute(const QStringList& arguments,
                                                std::shared_ptr<FFmpegCancelToken> cancel = {},
                                                const LogHandler& log = {},
                                                const StatisticsHandler& statistics = {});
    // Returns at once; completion is called exactly once, on a thread of the runner.
    static void executeAsync(const QStringList& arguments, Completion completion, LogHandler log = {},
                             StatisticsHandler statistics = {}, std::shared_ptr<FFmpegCancelToken> cancel = {});

    // The program to start; "ffmpeg" from PATH unless replaced (tests point it elsewhere).
    static QString program();
    static void setProgram(const QString& program);

    // The text of a command line for log lines: arguments joined by spaces, an argument that
    // holds a space or is empty put in double quotes.
    static QString commandLineText(const QStringList& arguments);
    // The inverse, for command lines written as one string: a double-quoted part is one
    // argument (without its quotes) and runs of spaces give no empty argument.
    static QStringList splitCommandLine(const QString& commandLine);

    // FFmpeg's -progress output: the milliseconds of the line "out_time_us=…", if it is one.
    static std::optional<qint32> progressTimeFromLine(QStringView line);
    // The system's reason in one of FFmpeg's complaints about writing its output ("Error
    // writing trailer of x.m4a: No space left on device"), if the line is one.
    static std::optional<QString> outputErrorFromLine(QStringView line);
};

} // namespace quorvel
