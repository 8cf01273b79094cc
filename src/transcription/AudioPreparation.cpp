#include "transcription/AudioPreparation.h"

#include "platform/Alerts.h"
#include "platform/ContentLog.h"
#include "platform/Log.h"
#include "platform/TemporaryFiles.h"
#include "transcription/MediaProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <limits>

namespace quorvel {

namespace {

QString orUnknown(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("Unknown"));
}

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
    if (session.outputError)
        return *session.outputError;
    if (session.failStackTrace) {
        // "/path/of/the/copy.m4a: Invalid data found…": the path of our copy tells the user nothing.
        for (const QString& argument : session.arguments) {
            if (argument.size() > 1 && session.failStackTrace->startsWith(argument + QStringLiteral(": ")))
                return session.failStackTrace->mid(argument.size() + 2);
        }
        return *session.failStackTrace;
    }
    return QStringLiteral("FFmpeg failed (%1)")
        .arg(session.returnCode ? session.returnCode->description() : session.stateText());
}

} // namespace

bool runFFmpeg(const QStringList& arguments, std::shared_ptr<FFmpegCancelToken> cancel, QString* error)
{
    qCInfo(lcContent).noquote() << "ffmeg command :" << FFmpegRunner::commandLineText(arguments);
    const auto session = FFmpegRunner::execute(arguments, std::move(cancel));
    if (!session) {
        qCWarning(lcTranscription) << "!! Failed to create session";
        if (error)
            *error = QStringLiteral("FFmpeg could not be started");
        return false;
    }
    if (session->succeeded())
        return true;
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
                    FFmpegRunner::StatisticsHandler statistics)
{
    qCInfo(lcContent).noquote() << "ffmeg Async command :" << FFmpegRunner::commandLineText(arguments);
    FFmpegRunner::executeAsync(
        arguments,
        [completion = std::move(completion)](std::optional<FFmpegSession> session) {
            if (!session) {
                qCWarning(lcTranscription) << "!! Invalid session";
                completion(false, QStringLiteral("FFmpeg could not be started"));
                return;
            }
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
        {}, std::move(statistics));
}

void runFFmpegAsync(const QStringList& arguments, std::function<void(bool)> completion,
                    FFmpegRunner::StatisticsHandler statistics)
{
    runFFmpegAsync(
        arguments, [completion = std::move(completion)](bool ok, const QString&) { completion(ok); },
        std::move(statistics));
}

QString derivedPath(const QString& path, const QStringList& extensions)
{
    const QFileInfo info(path);
    QString name = info.completeBaseName();
    if (info.fileName().startsWith(QLatin1Char('.')) && !info.fileName().mid(1).contains(QLatin1Char('.')))
        name = info.fileName(); // ".hidden" has no extension to remove
    for (const QString& e : extensions)
        name += QLatin1Char('.') + e;
    return QDir(info.path()).filePath(name);
}

std::pair<bool, QString> extractAudio(const QString& moviePath, QString* error)
{
    const QString output = derivedPath(moviePath, {QStringLiteral("audio"), QFileInfo(moviePath).suffix()});
    QString reason;
    bool ok = runFFmpeg({QStringLiteral("-i"), moviePath, QStringLiteral("-vn"), QStringLiteral("-acodec"),
                         QStringLiteral("copy"), output},
                        {}, &reason);
    if (ok && QFileInfo(output).size() <= 0) {
        ok = false;
        reason = QStringLiteral("FFmpeg wrote no audio");
    }
    QFile::remove(moviePath);
    if (error)
        *error = reason;
    return {ok, output};
}

bool exceedsDurationLimit(double seconds)
{
    return seconds > maximumAudioSeconds;
}

QString durationAlertTitle()
{
    return QStringLiteral("TROP LONG…");
}

QString durationAlertMessage(double seconds)
{
    return QStringLiteral("La durée maximale est limitée à 120 min.\n(durée trouvée : ")
           + QString::number(qint64(seconds / 60)) + QStringLiteral(" min)");
}

QString normalisationLabel(qint32 timeMs, std::optional<qint32> totalTime)
{
    qint32 t = totalTime.value_or(1);
    if (t <= 0)
        t = 1;
    const qint32 percent = timeMs / t / 10;
    return QStringLiteral("Normalisation audio : ") + QString::number(percent) + QStringLiteral("%");
}

namespace {

std::optional<QString> incompleteOutput(const QString& output, std::optional<double> inputSeconds)
{
    const std::optional<double> seconds = QFileInfo(output).size() > 0 ? probeAudioDuration(output) : std::nullopt;
    if (!seconds)
        return QStringLiteral("FFmpeg wrote no readable audio");
    // Encoders pad and trim a few milliseconds; a file cut short by a full disk lacks far more.
    if (inputSeconds && *seconds < *inputSeconds - std::max(0.5, *inputSeconds * 0.02))
        return QStringLiteral("FFmpeg wrote %1 s of %2 s of audio").arg(*seconds, 0, 'f', 1).arg(*inputSeconds, 0, 'f', 1);
    return std::nullopt;
}

} // namespace

void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::function<void(bool, const QString&)> completion)
{
    checkDurationAndNormalise(input, host, context,
                              [completion = std::move(completion)](bool ok, const QString& output, const QString&) {
                                  if (completion)
                                      completion(ok, output);
                              });
}

void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::function<void(bool, const QString&, const QString&)> completion)
{
    const std::optional<double> inputSeconds = probeAudioDuration(input);
    if (const auto duration = inputSeconds) {
        const double clamped = std::min<double>(*duration, std::numeric_limits<qint32>::max());
        host.setTotalTime(qint32(clamped));
        if (exceedsDurationLimit(*duration)) {
            Alerts::current().showAlert(durationAlertTitle(), durationAlertMessage(*duration), QStringLiteral("OK"));
            host.closeDialog();
            return;
        }
    }
    const QString output = derivedPath(input, {QStringLiteral("norm"), QStringLiteral("m4a")});
    const std::optional<qint32> totalTime = host.totalTime();
    QPointer<QObject> guard(context);
    NormalisationHost* hostPtr = &host;
    runFFmpegAsync(
        {QStringLiteral("-i"), input, QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-filter:a"),
         QStringLiteral("highpass=f=200, lowpass=f=3000, loudnorm"), output},
        [input, output, inputSeconds, completion = std::move(completion)](bool success, const QString& reason) {
            QString error = reason;
            if (success) {
                if (const auto incomplete = incompleteOutput(output, inputSeconds)) {
                    qCWarning(lcTranscription).noquote() << "normalisation:" << *incomplete;
                    success = false;
                    error = *incomplete;
                }
            }
            QFile::remove(input);
            if (!success)
                QFile::remove(output);
            if (completion)
                completion(success, output, error);
        },
        [guard, hostPtr, totalTime](const FFmpegStatistics& statistics) {
            const QString label = normalisationLabel(statistics.time, totalTime);
            // The context may go away on the main thread at any moment: it is looked at there
            // only, never on this runner thread.
            QCoreApplication* app = QCoreApplication::instance();
            if (!app)
                return;
            QMetaObject::invokeMethod(
                app,
                [guard, hostPtr, label] {
                    if (guard)
                        hostPtr->setActionLabel(label);
                },
                Qt::QueuedConnection);
        });
}

std::vector<float> decodeWavSamples(QByteArrayView wav)
{
    std::vector<float> samples;
    if (wav.size() <= 44 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return samples;
    qsizetype pos = 12;
    while (pos + 8 <= wav.size()) {
        const char* chunk = wav.data() + pos;
        const qint64 size = readLE32(chunk + 4);
        const qsizetype body = pos + 8;
        if (std::memcmp(chunk, "data", 4) == 0) {
            // A streamed WAV may state a size larger than what follows; read what is there.
            const qsizetype available = std::min<qint64>(size, wav.size() - body);
            const qsizetype count = available / 2;
            samples.reserve(size_t(count));
            const auto* p = reinterpret_cast<const unsigned char*>(wav.data() + body);
            for (qsizetype i = 0; i < count; ++i) {
                const auto s = qint16(quint16(p[2 * i]) | quint16(p[2 * i + 1]) << 8);
                samples.push_back(std::min(1.0f, std::max(-1.0f, float(s) / 32767.0f)));
            }
            return samples;
        }
        pos = body + size + (size & 1); // chunks are padded to an even length
    }
    return samples;
}

SamplesResult convertToSamples(QByteArrayView audio)
{
    const TemporaryFileResult written = writeTemporaryFile(QStringLiteral("m4a"), audio);
    if (!written) {
        qCWarning(lcTranscription).noquote() << "conv ERROR1" << *written.error;
        return {{}, written.error};
    }
    const QString input = written.path;
    const QString output = temporaryFilePath(QStringLiteral("wav"));
    const QStringList arguments{QStringLiteral("-i"),    input,
                                QStringLiteral("-ar"),   QStringLiteral("16000"),
                                QStringLiteral("-ac"),   QStringLiteral("1"),
                                QStringLiteral("-c:a"),  QStringLiteral("pcm_s16le"),
                                output};
    qCInfo(lcContent).noquote() << "COMMMAND" << FFmpegRunner::commandLineText(arguments);
    runFFmpeg(arguments);

    QFile wavFile(output);
    if (!wavFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcTranscription).noquote() << "conv ERROR2" << wavFile.errorString();
        return {{}, wavFile.errorString()};
    }
    const QByteArray wav = wavFile.readAll();
    wavFile.close();
    qCInfo(lcTranscription) << "DATA audio found";
    QFile::remove(output);
    QFile::remove(input);
    qCInfo(lcTranscription) << "temp audio removed";
    return {decodeWavSamples(wav), std::nullopt};
}

} // namespace quorvel
