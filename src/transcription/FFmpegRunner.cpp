/*
 * Runs the ffmpeg program as a child process and condenses the run into an FFmpegSession. execute
 * starts it with fixed prefix options and polls every 50 ms for exit or a cancel. It feeds stdout
 * and stderr through LineBuffers: progress lines become statistics callbacks, and stderr lines
 * yield the first write error and the last complaint. It then records state and return code.
 * executeAsync does the same on a detached thread. The program path is shared state behind a
 * mutex, since runner threads read it while setProgram may change it.
 */
#include "transcription/FFmpegRunner.h"

#include <QProcess>

#include <limits>
#include <mutex>
#include <thread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Guards g_program, which any runner thread may read.
std::mutex g_programMutex;
QString g_program = QStringLiteral("ffmpeg");

// Splits what arrived on a channel into whole lines, keeping an unfinished one for later.
class LineBuffer {
public:
    // Example: feeding "a\r\nb" emits "a" and keeps "b"; a later "c\n" emits "bc". Lines are
    // decoded as UTF-8, with a trailing carriage return removed.
    template<typename F>
    void feed(const QByteArray& bytes, F&& onLine)
    {
        m_pending += bytes;
        qsizetype start = 0;
        for (qsizetype nl = m_pending.indexOf('\n'); nl >= 0; nl = m_pending.indexOf('\n', start)) {
            QByteArray line = m_pending.mid(start, nl - start);
            if (line.endsWith('\r'))
                line.chop(1);
            onLine(QString::fromUtf8(line));
            start = nl + 1;
        }
        // Only the consumed part is dropped; the unfinished tail waits for the next feed.
        m_pending.remove(0, start);
    }
    template<typename F>
    void finish(F&& onLine)
    {
        // Emits a last line that had no newline, once the process has ended.
        if (!m_pending.isEmpty())
            onLine(QString::fromUtf8(m_pending));
        m_pending.clear();
    }

private:
    QByteArray m_pending;
};

} // namespace

QString FFmpegReturnCode::description() const
{
    // A cancelled code reports the word, not its value of -1.
    if (cancelled)
        return QStringLiteral("cancelled");
    return QString::number(value);
}

QString FFmpegSession::stateText() const
{
    switch (state) {
    case FFmpegState::Created: return QStringLiteral("CREATED");
    case FFmpegState::Running: return QStringLiteral("RUNNING");
    case FFmpegState::Failed: return QStringLiteral("FAILED");
    case FFmpegState::Completed: return QStringLiteral("COMPLETED");
    }
    // Reached only for a value outside the enumerators; keeps every path returning.
    return {};
}

QString FFmpegRunner::program()
{
    // Copied out under the lock so a caller never reads the string while setProgram writes it.
    std::lock_guard lock(g_programMutex);
    return g_program;
}

void FFmpegRunner::setProgram(const QString& program)
{
    std::lock_guard lock(g_programMutex);
    g_program = program;
}

QString FFmpegRunner::commandLineText(const QStringList& arguments)
{
    QStringList parts;
    parts.reserve(arguments.size());
    for (const QString& a : arguments)
        parts << ((a.isEmpty() || a.contains(QLatin1Char(' '))) ? QLatin1Char('"') + a + QLatin1Char('"') : a);
    return parts.join(QLatin1Char(' '));
}

QStringList FFmpegRunner::splitCommandLine(const QString& commandLine)
{
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    bool hasArgument = false; // a pair of quotes makes an argument even when empty
    // Example: a "" "b c" gives ["a", "", "b c"]; repeated spaces produce no empty arguments.
    for (QChar c : commandLine) {
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            hasArgument = true;
        } else if (c == QLatin1Char(' ') && !inQuotes) {
            if (hasArgument)
                arguments << current;
            current.clear();
            hasArgument = false;
        } else {
            current += c;
            hasArgument = true;
        }
    }
    if (hasArgument)
        arguments << current;
    return arguments;
}

std::optional<qint32> FFmpegRunner::progressTimeFromLine(QStringView line)
{
    // FFmpeg 5 writes microseconds under both out_time_us and out_time_ms; only the first name
    // says what it holds.
    static constexpr QStringView key = u"out_time_us=";
    if (!line.startsWith(key))
        return std::nullopt;
    bool ok = false;
    // Example: "out_time_us=1500000" gives 1500 ms; a negative or unparsable value gives none.
    const qint64 micros = line.mid(key.size()).trimmed().toLongLong(&ok);
    if (!ok || micros < 0)
        return std::nullopt;
    // Milliseconds are clamped to the qint32 range instead of wrapping.
    return qint32(std::min<qint64>(micros / 1000, std::numeric_limits<qint32>::max()));
}

std::optional<QString> FFmpegRunner::outputErrorFromLine(QStringView line)
{
    // FFmpeg 5 words them so; the reason after the last colon is strerror's text.
    static constexpr QStringView starts[] = {u"Error writing trailer", u"Error closing file",
                                             u"av_interleaved_write_frame()", u"Error muxing a packet",
                                             u"Error submitting a packet to the muxer"};
    const QStringView trimmed = line.trimmed();
    for (const QStringView start : starts) {
        if (!trimmed.startsWith(start))
            continue;
        // The last ": " is used, so colons earlier in the line, such as in a file name, do not
        // matter: "Error writing trailer of a.m4a: No space left on device" gives "No space left
        // on device".
        const qsizetype colon = trimmed.lastIndexOf(u": ");
        if (colon < 0)
            return trimmed.toString();
        return trimmed.mid(colon + 2).toString();
    }
    return std::nullopt;
}

std::optional<FFmpegSession> FFmpegRunner::execute(const QStringList& arguments,
                                                   std::shared_ptr<FFmpegCancelToken> cancel,
                                                   const LogHandler& log, const StatisticsHandler& statistics)
{
    // No arguments give no session, which callers report as FFmpeg not starting.
    if (arguments.isEmpty())
        return std::nullopt;

    FFmpegSession session;
    session.arguments = arguments;

    // No terminal prompts (an existing output file would otherwise wait for an answer on stdin)
    // and machine-readable progress on stdout instead of the status line on stderr.
    QStringList full{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-nostats"),
                     QStringLiteral("-progress"), QStringLiteral("pipe:1")};
    // The caller's arguments follow the fixed options.
    full += arguments;

    QProcess process;
    process.setProgram(program());
    process.setArguments(full);
    process.setStandardInputFile(QProcess::nullDevice());
    // In the child, between fork and exec. FFmpeg dies with the thread that waits for it (and so
    // with us, however we end), instead of writing on as an orphan; and what it writes (copies of
    // a recording) is readable by the user alone.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) // we were gone before the line above took effect
            ::_exit(127);
        ::umask(077);
    });
    process.start();
    // No timeout. A start failure gives a Failed session with the process's error string and no
    // return code.
    if (!process.waitForStarted(-1)) {
        session.state = FFmpegState::Failed;
        session.failStackTrace = process.errorString();
        return session;
    }
    session.state = FFmpegState::Running;

    LineBuffer out;
    LineBuffer err;
    QString lastComplaint;
    auto onOut = [&](const QString& line) {
        // Progress lines are parsed only when someone listens.
        if (!statistics)
            return;
        if (const auto t = progressTimeFromLine(line))
            statistics(FFmpegStatistics{*t});
    };
    auto onErr = [&](const QString& line) {
        // Keeps the last non-blank stderr line, used as the reason for a non-zero exit.
        if (!line.trimmed().isEmpty())
            lastComplaint = line.trimmed();
        // Only the first write error is kept.
        if (!session.outputError)
            session.outputError = outputErrorFromLine(line);
        if (log)
            log(line);
    };

    bool cancelled = false;
    while (process.state() != QProcess::NotRunning) {
        // Checked before each wait, so a cancel takes effect within about 50 ms; the child is then
        // killed and waited for.
        if (cancel && cancel->isCancelled()) {
            process.kill();
            process.waitForFinished(-1);
            cancelled = true;
            break;
        }
        process.waitForFinished(50);
        // Reading both channels on every pass delivers progress and log lines while FFmpeg is
        // still running.
        out.feed(process.readAllStandardOutput(), onOut);
        err.feed(process.readAllStandardError(), onErr);
    }
    // Picks up output that arrived between the last pass and the exit.
    out.feed(process.readAllStandardOutput(), onOut);
    err.feed(process.readAllStandardError(), onErr);
    out.finish(onOut);
    err.finish(onErr);

    // A cancel counts as Completed with a return code of -1 marked cancelled, and gets no
    // failStackTrace.
    if (cancelled) {
        session.state = FFmpegState::Completed;
        session.returnCode = FFmpegReturnCode{-1, true};
        return session;
    }
    // A crash leaves no return code, only the process's error string.
    if (process.exitStatus() == QProcess::CrashExit) {
        session.state = FFmpegState::Failed;
        session.failStackTrace = process.errorString();
        return session;
    }
    session.state = FFmpegState::Completed;
    session.returnCode = FFmpegReturnCode{process.exitCode(), false};
    // An exit code of 0 leaves failStackTrace empty even when stderr had text.
    if (process.exitCode() != 0 && !lastComplaint.isEmpty())
        session.failStackTrace = lastComplaint;
    return session;
}

void FFmpegRunner::executeAsync(const QStringList& arguments, Completion completion, LogHandler log,
                                StatisticsHandler statistics, std::shared_ptr<FFmpegCancelToken> cancel)
{
    // Everything is captured by value because the thread is detached and may outlive the caller;
    // the completion runs on this thread.
    std::thread([arguments, completion = std::move(completion), log = std::move(log),
                 statistics = std::move(statistics), cancel = std::move(cancel)] {
        auto session = execute(arguments, cancel, log, statistics);
        if (completion)
            completion(std::move(session));
    }).detach();
}

} // namespace quorvel
