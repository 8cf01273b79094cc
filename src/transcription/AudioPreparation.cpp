/*
 * Turns recordings into the files transcription needs by running FFmpeg. It copies the audio out
 * of a movie, refuses recordings over the duration limit, and otherwise normalises them into a 16
 * kHz mono m4a, optionally measuring each channel's power in the same run. It also decodes WAV
 * data into float samples. FFmpeg calls go through runFFmpeg or runFFmpegAsync, which turn an
 * FFmpegSession into a success flag and a readable reason via failureReason. The asynchronous
 * normalisation reports progress to its NormalisationHost on the main thread and checks the
 * written file's length against the input's. It removes the input, the levels file and, on
 * failure, the output before calling its completion.
 */
#include "transcription/AudioPreparation.h"

#include "document/ChannelLevels.h"
#include "platform/Alerts.h"
#include "platform/ContentLog.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/TemporaryFiles.h"
#include "transcription/MediaProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace quorvel {

namespace {

// Fallback text for log lines when FFmpeg left no stack trace.
QString orUnknown(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("Unknown"));
}

// Assembles an unsigned 32-bit little-endian value from four bytes whatever the host's byte order;
// the caller must ensure four bytes are readable.
quint32 readLE32(const char* p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
           | quint32(quint8(p[3])) << 24;
}

} // namespace

namespace {

// Why a finished run does not count as a success, in the system's words where FFmpeg gave them.
QString failureReason(const FFmpegSession& session)
{
    // Order of preference: a write error seen on stderr, then the last complaint line, then a
    // generic text with the return code or, without one, the state name.
    if (session.outputError)
        return *session.outputError;
    if (session.failStackTrace) {
        // "/path/of/the/copy.m4a: Invalid data found…": the path of our copy tells the user nothing.
        for (const QString& argument : session.arguments) {
            // Arguments of one character are skipped, so the "1" of "-ac 1" cannot strip a line
            // that starts with "1: ". Example: argument "/tmp/x.m4a" and trace "/tmp/x.m4a:
            // Invalid data found" give "Invalid data found".
            if (argument.size() > 1 && session.failStackTrace->startsWith(argument + QStringLiteral(": ")))
                return session.failStackTrace->mid(argument.size() + 2);
        }
        return *session.failStackTrace;
    }
    return QCoreApplication::translate("AudioPreparation", "FFmpeg failed (%1)")
        .arg(session.returnCode ? session.returnCode->description() : session.stateText());
}

} // namespace

bool runFFmpeg(const QStringList& arguments, std::shared_ptr<FFmpegCancelToken> cancel, QString* error)
{
    // The full command, paths included, goes to the content log only.
    qCInfo(lcContent).noquote() << "ffmeg command :" << FFmpegRunner::commandLineText(arguments);
    const auto session = FFmpegRunner::execute(arguments, std::move(cancel));
    // No session means FFmpeg was never run, which execute reports for an empty argument list.
    if (!session) {
        qCWarning(lcTranscription) << "!! Failed to create session";
        if (error)
            *error = QCoreApplication::translate("AudioPreparation", "FFmpeg could not be started");
        return false;
    }
    if (session->succeeded())
        return true;
    // The reason is filled in on every failure, a cancel included, but a cancel is not logged as a
    // warning.
    if (error)
        *error = failureReason(*session);
    if (session->returnCode && session->returnCode->isCancel())
        return false;
    const QString rc = session->returnCode ? session->returnCode->description() : QStringLiteral("Unknown");
    qCWarning(lcTranscription).noquote() << QStringLiteral("Command failed with state ") + session->stateText()
                                                + QStringLiteral(" and rc ") + rc + QStringLiteral(".")
                                                + session->outputError.value_or(orUnknown(session->failStackTrace));
    return false;
}

void runFFmpegAsync(const QStringList& arguments, std::function<void(bool, const QString&)> completion,
                    FFmpegRunner::StatisticsHandler statistics, std::shared_ptr<FFmpegCancelToken> cancel)
{
    qCInfo(lcContent).noquote() << "ffmeg Async command :" << FFmpegRunner::commandLineText(arguments);
    // The empty braces below are the log handler, so stderr lines are not forwarded.
    FFmpegRunner::executeAsync(
        arguments,
        [completion = std::move(completion)](std::optional<FFmpegSession> session) {
            if (!session) {
                qCWarning(lcTranscription) << "!! Invalid session";
                completion(false, QCoreApplication::translate("AudioPreparation", "FFmpeg could not be started"));
                return;
            }
            // No return code means the process failed to start or crashed; failureReason then
            // falls back to the process's error string.
            if (!session->returnCode) {
                qCWarning(lcTranscription) << "!! Invalid return code";
                completion(false, failureReason(*session));
                return;
            }
            qCInfo(lcTranscription).noquote()
                << QStringLiteral("FFmpeg process exited with state ") + session->stateText()
                       + QStringLiteral(" and rc ") + session->returnCode->description() + QStringLiteral(".")
                       + session->outputError.value_or(orUnknown(session->failStackTrace));
            const bool ok = session->succeeded();
            completion(ok, ok ? QString() : failureReason(*session));
        },
        {}, std::move(statistics), std::move(cancel));
}

void runFFmpegAsync(const QStringList& arguments, std::function<void(bool)> completion,
                    FFmpegRunner::StatisticsHandler statistics, std::shared_ptr<FFmpegCancelToken> cancel)
{
    // Wraps the completion so that the reason is dropped.
    runFFmpegAsync(
        arguments, [completion = std::move(completion)](bool ok, const QString&) { completion(ok); },
        std::move(statistics), std::move(cancel));
}

QString derivedPath(const QString& path, const QStringList& extensions)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last extension: "a.tar.gz" gives "a.tar", and with
    // {"norm","m4a"} the result is "a.tar.norm.m4a".
    QString name = info.completeBaseName();
    // For ".hidden" completeBaseName is empty, so the whole name is kept: ".hidden.norm.m4a"
    // rather than ".norm.m4a".
    if (info.fileName().startsWith(QLatin1Char('.')) && !info.fileName().mid(1).contains(QLatin1Char('.')))
        name = info.fileName(); // ".hidden" has no extension to remove
    for (const QString& e : extensions)
        name += QLatin1Char('.') + e;
    return QDir(info.path()).filePath(name);
}

std::pair<bool, QString> extractAudio(const QString& moviePath, QString* error, std::shared_ptr<FFmpegCancelToken> cancel)
{
    // Keeps the movie's extension so the copied stream stays in the same container type: /m/X.mp4
    // becomes /m/X.audio.mp4.
    const QString output = derivedPath(moviePath, {QStringLiteral("audio"), QFileInfo(moviePath).suffix()});
    QString reason;
    bool ok = runFFmpeg({QStringLiteral("-i"), moviePath, QStringLiteral("-vn"), QStringLiteral("-acodec"),
                         QStringLiteral("copy"), output},
                        std::move(cancel), &reason);
    // A missing file reads as size 0 here, so a missing output fails as well.
    if (ok && QFileInfo(output).size() <= 0) {
        ok = false;
        reason = QCoreApplication::translate("AudioPreparation", "FFmpeg wrote no audio");
    }
    // The movie is removed whether or not extraction worked, and the output path is returned even
    // on failure.
    QFile::remove(moviePath);
    if (error)
        *error = reason;
    return {ok, output};
}

bool exceedsDurationLimit(double seconds)
{
    // Strictly greater: a recording of exactly 7140 s is accepted.
    return seconds > maximumAudioSeconds;
}

QString durationAlertTitle()
{
    return QCoreApplication::translate("AudioPreparation", "TOO LONG…");
}

QString durationAlertMessage(double seconds)
{
    // Minutes are truncated: 7199 s shows as 119.
    return QCoreApplication::translate("AudioPreparation", "The maximum duration is 120 min.\n(duration found: %1 min)")
        .arg(QLocale().toString(qint64(seconds / 60)));
}

qint32 normalisationPercent(qint32 timeMs, std::optional<qint32> totalTime)
{
    // timeMs against t seconds as a percentage is timeMs / (t·1000) · 100, which is timeMs / t /
    // 10 in integer division: 30000 ms of 60 s gives 500 / 10 = 50. A missing or non-positive
    // total counts as one second, so 5000 ms then gives 500.
    qint32 t = totalTime.value_or(1);
    if (t <= 0)
        t = 1;
    return timeMs / t / 10;
}

QString normalisationLabel(qint32 timeMs, std::optional<qint32> totalTime)
{
    // The French text puts no space before its percent sign, unlike the rest of the French
    // texts: it is the label users of the earlier versions know.
    return QCoreApplication::translate("AudioPreparation", "Normalising audio: %1%")
        .arg(QLocale().toString(normalisationPercent(timeMs, totalTime)));
}

namespace {

std::optional<QString> incompleteOutput(const QString& output, std::optional<double> inputSeconds)
{
    // An empty or missing file is not probed at all; it yields the same message as an unreadable
    // one.
    const std::optional<double> seconds = QFileInfo(output).size() > 0 ? probeAudioDuration(output) : std::nullopt;
    if (!seconds)
        return QCoreApplication::translate("AudioPreparation", "FFmpeg wrote no readable audio");
    // Encoders pad and trim a few milliseconds; a file cut short by a full disk lacks far more.
    if (inputSeconds && *seconds < *inputSeconds - std::max(0.5, *inputSeconds * 0.02))
        return QCoreApplication::translate("AudioPreparation", "FFmpeg wrote %1 s of %2 s of audio")
            .arg(QLocale().toString(*seconds, 'f', 1), QLocale().toString(*inputSeconds, 'f', 1));
    return std::nullopt;
}

} // namespace

void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::function<void(bool, const QString&)> completion,
                               std::shared_ptr<FFmpegCancelToken> cancel)
{
    // Each overload forwards to the next, ending at the NormalisationResult form; this one drops
    // the error text.
    checkDurationAndNormalise(
        input, host, context,
        [completion = std::move(completion)](bool ok, const QString& output, const QString&) {
            if (completion)
                completion(ok, output);
        },
        std::move(cancel));
}

void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::function<void(bool, const QString&, const QString&)> completion,
                               std::shared_ptr<FFmpegCancelToken> cancel)
{
    // Only reorders the arguments to reach the overload that takes the token first.
    checkDurationAndNormalise(input, host, context, std::move(cancel), std::move(completion));
}

void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::shared_ptr<FFmpegCancelToken> cancel,
                               std::function<void(bool, const QString&, const QString&)> completion)
{
    // Channel measurement off; only success, path and error reach the caller.
    checkDurationAndNormalise(input, host, context, std::move(cancel), false,
                              [completion = std::move(completion)](const NormalisationResult& result) {
        if (completion)
            completion(result.success, result.path, result.error);
    });
}

void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::shared_ptr<FFmpegCancelToken> cancel, bool measureChannels,
                               std::function<void(NormalisationResult)> completion)
{
    // The probe runs synchronously on the calling thread before FFmpeg starts.
    const std::optional<double> inputSeconds = probeAudioDuration(input);
    if (const auto duration = inputSeconds) {
        // Clamped before the cast so a huge duration cannot overflow qint32. The fraction is
        // truncated, so a 0.4 s file records 0.
        const double clamped = std::min<double>(*duration, std::numeric_limits<qint32>::max());
        host.setTotalTime(qint32(clamped));
        // On refusal the completion is never called and the input stays in place.
        if (exceedsDurationLimit(*duration)) {
            Alerts::current().showAlert(durationAlertTitle(), durationAlertMessage(*duration),
                                        QCoreApplication::translate("AudioPreparation", "OK"));
            host.closeDialog();
            return;
        }
    }
    // X.wav becomes X.norm.m4a beside it.
    const QString output = derivedPath(input, {QStringLiteral("norm"), QStringLiteral("m4a")});
    // After a 3 kHz low-pass, 16 kHz keeps every sound there is; without it, loudnorm's
    // 192 kHz output would be stored at 96 kHz, six times the samples to encode, store and
    // decode again for the engine, which listens at 16 kHz.
    QStringList arguments{QStringLiteral("-i"), input, QStringLiteral("-ac"), QStringLiteral("1"),
                          QStringLiteral("-filter:a"), QStringLiteral("highpass=f=200, lowpass=f=3000, loudnorm"),
                          QStringLiteral("-ar"), QStringLiteral("16000"), output};
    // A second output of the same run, so the recording is decoded once: the power of each
    // channel (the square of each sample), resampled to 100 values a second, which averages it
    // over 10 ms. The same stream as the first output's: FFmpeg's own choice, without -map.
    QString levels;
    // Only a two-channel input gets the levels output. For any other channel count, or without
    // measureChannels, levels stays empty and no channel levels are read.
    if (measureChannels && probeAudioChannels(input) == 2) {
        levels = derivedPath(input, {QStringLiteral("levels"), QStringLiteral("f32")});
        arguments << QStringLiteral("-vn") << QStringLiteral("-filter:a")
                  << QStringLiteral("aformat=sample_fmts=flt,aeval=val(0)*val(0)|val(1)*val(1):c=same,aresample=100")
                  << QStringLiteral("-f") << QStringLiteral("f32le") << QStringLiteral("-c:a") << QStringLiteral("pcm_f32le")
                  << levels;
    }
    // Read here on the calling thread, so the progress handler never asks the host anything from
    // the runner thread.
    const std::optional<qint32> totalTime = host.totalTime();
    QPointer<QObject> guard(context);
    // A raw pointer, dereferenced only on the main thread and only while guard still points at the
    // context.
    NormalisationHost* hostPtr = &host;
    runFFmpegAsync(
        arguments,
        [input, output, levels, inputSeconds, completion = std::move(completion)](bool success, const QString& reason) {
            NormalisationResult result;
            result.path = output;
            result.error = reason;
            if (success) {
                // FFmpeg's own success is not enough: a short or unreadable output turns it into a
                // failure.
                if (const auto incomplete = incompleteOutput(output, inputSeconds)) {
                    qCWarning(lcTranscription).noquote() << "normalisation:" << *incomplete;
                    success = false;
                    result.error = *incomplete;
                }
            }
            if (success && !levels.isEmpty()) {
                QString error;
                result.channelLevels = readChannelLevels(levels, &error);
                if (!result.channelLevels) {
                    qCWarning(lcTranscription).noquote() << "normalisation: no channel levels:" << error;
                    success = false;
                    result.error = error;
                }
            }
            // The input is removed whatever the outcome, and so are the levels once read; the
            // output stays only on success, for the caller to remove.
            QFile::remove(input);
            if (!levels.isEmpty())
                QFile::remove(levels);
            if (!success)
                QFile::remove(output);
            result.success = success;
            if (completion)
                completion(std::move(result));
        },
        [guard, hostPtr, totalTime](const FFmpegStatistics& statistics) {
            // statistics.time is in milliseconds, taken from the out_time_us progress lines.
            const qint32 percent = normalisationPercent(statistics.time, totalTime);
            const QString label = normalisationLabel(statistics.time, totalTime);
            // The context may go away on the main thread at any moment: it is looked at there
            // only, never on this runner thread.
            QCoreApplication* app = QCoreApplication::instance();
            if (!app)
                return;
            // Queued onto the application object so that the guard check and the host call both
            // happen on the main thread.
            QMetaObject::invokeMethod(
                app,
                [guard, hostPtr, percent, label] {
                    if (guard)
                        hostPtr->showNormalisationProgress(percent, label);
                },
                Qt::QueuedConnection);
        },
        std::move(cancel));
}

std::optional<SharedBytes> readChannelLevels(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, error);
    if (!bytes)
        return std::nullopt;
    // Trailing bytes short of a whole float are ignored: 10 bytes give 2 values.
    std::vector<float> power(size_t(bytes->size() / qsizetype(sizeof(float))));
    for (size_t i = 0; i < power.size(); ++i)
        power[i] = qFromLittleEndian<float>(bytes->constData() + i * sizeof(float));
    return SharedBytes(channel_levels::encode(power));
}

std::vector<float> decodeWavSamples(QByteArrayView wav)
{
    std::vector<float> samples;
    // Needs more than the 44-byte canonical header, with "RIFF" at offset 0 and "WAVE" at offset
    // 8; anything else gives no samples.
    if (wav.size() <= 44 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return samples;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte little-endian
    // size. The fmt chunk is passed over like any other, so data samples are always read as
    // 16-bit.
    qsizetype pos = 12;
    while (pos + 8 <= wav.size()) {
        const char* chunk = wav.data() + pos;
        const qint64 size = readLE32(chunk + 4);
        const qsizetype body = pos + 8;
        if (std::memcmp(chunk, "data", 4) == 0) {
            // A streamed WAV may state a size larger than what follows; read what is there.
            const qsizetype available = std::min<qint64>(size, wav.size() - body);
            // Two bytes per sample; an odd final byte is dropped.
            const qsizetype count = available / 2;
            samples.reserve(size_t(count));
            const auto* p = reinterpret_cast<const unsigned char*>(wav.data() + body);
            for (qsizetype i = 0; i < count; ++i) {
                const auto s = qint16(quint16(p[2 * i]) | quint16(p[2 * i + 1]) << 8);
                // Dividing by 32767 puts -32768 just below -1, which the clamp brings back to -1.
                samples.push_back(std::min(1.0f, std::max(-1.0f, float(s) / 32767.0f)));
            }
            return samples;
        }
        // Example: a LIST chunk at 12 with size 26 leads to 20 + 26 = 46; with size 27 the pad
        // byte makes it 48.
        pos = body + size + (size & 1); // chunks are padded to an even length
    }
    // No data chunk was found, so the result is empty.
    return samples;
}

} // namespace quorvel
