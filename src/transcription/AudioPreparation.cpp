#include "transcription/AudioPreparation.h"

#include "platform/Alerts.h"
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

bool runFFmpeg(const QStringList& arguments, std::shared_ptr<FFmpegCancelToken> cancel)
{
    qCInfo(lcTranscription).noquote() << "ffmeg command :" << FFmpegRunner::commandLineText(arguments);
    const auto session = FFmpegRunner::execute(arguments, std::move(cancel));
    if (!session) {
        qCWarning(lcTranscription) << "!! Failed to create session";
        return false;
    }
    if (session->returnCode && session->returnCode->isSuccess())
        return true;
    if (session->returnCode && session->returnCode->isCancel())
        return false;
    const QString rc = session->returnCode ? session->returnCode->description() : QStringLiteral("Unknown");
    qCWarning(lcTranscription).noquote() << QStringLiteral("Command failed with state ") + session->stateText()
                                                + QStringLiteral(" and rc ") + rc + QStringLiteral(".")
                                                + orUnknown(session->failStackTrace);
    return false;
}

void runFFmpegAsync(const QStringList& arguments, std::function<void(bool)> completion,
                    FFmpegRunner::StatisticsHandler statistics, std::shared_ptr<FFmpegCancelToken> cancel)
{
    qCInfo(lcTranscription).noquote() << "ffmeg Async command :" << FFmpegRunner::commandLineText(arguments);
    FFmpegRunner::executeAsync(
        arguments,
        [completion = std::move(completion)](std::optional<FFmpegSession> session) {
            if (!session) {
                qCWarning(lcTranscription) << "!! Invalid session";
                completion(false);
                return;
            }
            if (!session->returnCode) {
                qCWarning(lcTranscription) << "!! Invalid return code";
                completion(false);
                return;
            }
            qCInfo(lcTranscription).noquote()
                << QStringLiteral("FFmpeg process exited with state ") + session->stateText()
                       + QStringLiteral(" and rc ") + session->returnCode->description() + QStringLiteral(".")
                       + orUnknown(session->failStackTrace);
            completion(session->returnCode->isSuccess());
        },
        {}, std::move(statistics), std::move(cancel));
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

std::pair<bool, QString> extractAudio(const QString& moviePath, std::shared_ptr<FFmpegCancelToken> cancel)
{
    const QString output = derivedPath(moviePath, {QStringLiteral("audio"), QFileInfo(moviePath).suffix()});
    const bool ok = runFFmpeg({QStringLiteral("-i"), moviePath, QStringLiteral("-vn"), QStringLiteral("-acodec"),
                               QStringLiteral("copy"), output},
                              std::move(cancel));
    QFile::remove(moviePath);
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

void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::function<void(bool, const QString&)> completion,
                               std::shared_ptr<FFmpegCancelToken> cancel)
{
    if (const auto duration = probeAudioDuration(input)) {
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
        // After a 3 kHz low-pass, 16 kHz keeps every sound there is; without it, loudnorm's
        // 192 kHz output would be stored at 96 kHz, six times the samples to encode, store and
        // decode again for the engine, which listens at 16 kHz.
        {QStringLiteral("-i"), input, QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-filter:a"),
         QStringLiteral("highpass=f=200, lowpass=f=3000, loudnorm"), QStringLiteral("-ar"), QStringLiteral("16000"),
         output},
        [input, output, completion = std::move(completion)](bool success) {
            QFile::remove(input);
            if (!success)
                QFile::remove(output);
            if (completion)
                completion(success, output);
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
        },
        std::move(cancel));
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

} // namespace quorvel
