#include "transcription/GladiaClient.h"

#include "platform/Alerts.h"
#include "platform/HttpClient.h"
#include "platform/ContentLog.h"
#include "platform/Log.h"
#include "platform/PreferenceKeys.h"
#include "platform/ServiceAddress.h"
#include "platform/TemporaryFiles.h"
#include "transcription/TranscriptDelegate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QNetworkReply>

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace quorvel {

namespace {

// Alerts wait for the event loop, so that the delegate has been told before the user sees them.
void postAlert(const QString& title, const QString& message)
{
    QObject* app = QCoreApplication::instance();
    if (!app) {
        Alerts::current().showAlert(title, message, QCoreApplication::translate("GladiaClient", "OK"));
        return;
    }
    QMetaObject::invokeMethod(
        app, [title, message] { Alerts::current().showAlert(title, message, QCoreApplication::translate("GladiaClient", "OK")); },
        Qt::QueuedConnection);
}

void cancel(TranscriptDelegate* delegate)
{
    if (delegate)
        delegate->cancelTranscript();
}

// The HTTP status is not ours to judge: a refused key comes back as a JSON answer that the
// tile decoding reports. Only a failure to get any answer at all counts as a transport error.
bool isTransportError(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError e = reply.error();
    if (e == QNetworkReply::NoError)
        return false;
    const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const bool statusError = (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
                             || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
    return !(answered && statusError);
}

// One request under way, shared by the reply's handler and whoever may stop it from any thread.
struct Request {
    std::mutex mutex;
    QPointer<QNetworkReply> reply; // set while the request runs
    bool stopped = false;
    bool ended = false;
};

CloudTranscriber::Stop stopperOf(const std::shared_ptr<Request>& request)
{
    return [request] {
        QPointer<QNetworkReply> reply;
        {
            std::lock_guard lock(request->mutex);
            if (request->stopped || request->ended)
                return;
            request->stopped = true;
            reply = request->reply;
        }
        if (!reply)
            return;
        // The reply lives on the main thread: aborted there, at once when this is it. Its
        // finished handler then ends the transcription.
        QMetaObject::invokeMethod(
            reply.data(),
            [reply] {
                if (reply)
                    reply->abort();
            },
            Qt::AutoConnection);
    };
}

// Seconds to hundredths, truncated toward zero; nothing when the result has no 64-bit value.
std::optional<qint64> hundredths(double seconds, double offset)
{
    const double value = std::trunc(seconds * 100 + offset);
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        return std::nullopt;
    return static_cast<qint64>(value);
}

// The voices of an answer, numbered in the order they are first heard and matched with the
// interview's speakers in theirs; the voices beyond them become new speakers.
class VoiceNumbering {
public:
    explicit VoiceNumbering(QList<Speaker> speakers)
        : m_speakers(std::move(speakers))
        , m_given(m_speakers.size())
    {
        for (const Speaker& s : m_speakers)
            m_lastId = std::max(m_lastId, s.id);
    }

    // The speaker id of the voice a segment names: a label, or a number. The service says
    // "speaker_not_activated" when it did not tell voices apart.
    std::optional<qint64> speakerOf(const QJsonValue& voice)
    {
        QString label;
        if (voice.isString())
            label = voice.toString().trimmed();
        else if (voice.isDouble())
            label = QString::number(voice.toDouble(), 'g', 17);
        if (label.isEmpty() || label == QLatin1String("speaker_not_activated"))
            return std::nullopt;
        auto found = m_positions.constFind(label);
        if (found == m_positions.cend())
            found = m_positions.insert(label, m_positions.size());
        const qsizetype position = *found;
        while (m_speakers.size() <= position)
            m_speakers.append(Speaker{++m_lastId, defaultSpeakerName(m_speakers.size() + 1)});
        return m_speakers.at(position).id;
    }

    QList<Speaker> added() const { return m_speakers.mid(m_given); }

private:
    QList<Speaker> m_speakers;
    qsizetype m_given;
    qint64 m_lastId = 0;
    QHash<QString, qsizetype> m_positions;
};

} // namespace

GladiaClient::GladiaClient()
    : GladiaClient([] { return prefs::readGladiaKey(); },
                   [] { return prefs::separateSpeakersInCloud(Preferences::standard()); })
{
}

GladiaClient::GladiaClient(KeySource keySource, SpeakerChoice separateSpeakers)
    : m_keySource(std::move(keySource))
    , m_separateSpeakers(std::move(separateSpeakers))
{
}

CloudTranscriber::Stop GladiaClient::transcribe(const Interview& interview, TranscriptDelegate* delegate)
{
    const bool separate = m_separateSpeakers && m_separateSpeakers();
    return transcribeWithGladia(interview.id, interview.audioData.value_or(SharedBytes()), delegate,
                                separate ? std::optional<QList<Speaker>>(interview.speakerList()) : std::nullopt);
}

CloudTranscriber::Stop GladiaClient::transcribeWithGladia(qint64 interviewId, const SharedBytes& audio,
                                                          TranscriptDelegate* delegate,
                                                          const std::optional<QList<Speaker>>& speakers)
{
    if (delegate)
        delegate->startTranscript();

    const TemporaryFileResult written = writeTemporaryFile(QStringLiteral("m4a"), audio.view());
    if (!written) {
        qCWarning(lcTranscription).noquote() << QStringLiteral("cannot write %1: %2").arg(written.path, *written.error);
        cancel(delegate);
        return [] {};
    }

    return uploadToGladia(
        written.path, delegate,
        [interviewId, delegate, speakers](const QJsonObject& response) {
            tilesFromGladiaResponse(response, interviewId, delegate, speakers);
        },
        speakers.has_value());
}

CloudTranscriber::Stop GladiaClient::uploadToGladia(const QString& filePath, TranscriptDelegate* delegate,
                                                    std::function<void(const QJsonObject&)> completion,
                                                    bool separateSpeakers)
{
    const std::optional<QString> key = m_keySource ? m_keySource() : std::nullopt;
    if (!key) {
        qCWarning(lcTranscription) << "No Gladia key: nothing is sent";
        QFile::remove(filePath);
        cancel(delegate);
        return [] {};
    }

    const QUrl endpoint(prefs::gladiaBase(Preferences::standard()) + QLatin1String(transcriptionPath));
    if (!isSecureServiceAddress(endpoint)) {
        // The key and the recording would travel in the clear: nothing is sent.
        const QString reason = insecureAddressReason(QCoreApplication::translate("GladiaClient", "the Gladia address"), endpoint);
        qCWarning(lcTranscription).noquote() << "Gladia upload refused:" << reason;
        QFile::remove(filePath);
        postAlert(QStringLiteral("GLADIA ERROR 01"), reason);
        cancel(delegate);
        return [] {};
    }

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    {
        QHttpPart audio;
        const QString fileName = QFileInfo(filePath).fileName();
        audio.setHeader(QNetworkRequest::ContentDispositionHeader,
                        QStringLiteral("form-data; name=\"audio\"; filename=\"%1\"").arg(fileName));
        audio.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("audio/x-m4a"));
        auto* file = new QFile(filePath, multiPart);
        if (file->size() <= inMemoryBodyLimit) {
            if (file->open(QIODevice::ReadOnly))
                audio.setBody(file->readAll());
            delete file;
        } else {
            file->open(QIODevice::ReadOnly);
            audio.setBodyDevice(file);
        }
        multiPart->append(audio);
    }
    const auto textPart = [](const QString& name, const QByteArray& value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
        part.setBody(value);
        return part;
    };
    multiPart->append(textPart(QStringLiteral("toggle_diarization"), separateSpeakers ? "true" : "false"));
    multiPart->append(textPart(QStringLiteral("output_format"), "json"));

    HttpClient& client = sharedHTTPSession();
    QNetworkRequest request = client.request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=\"" + multiPart->boundary() + "\""));
    request.setRawHeader("Accept", "application/json");
    // A null value would drop the header; an empty key is still a key and is sent as such.
    QByteArray keyBytes = key->toUtf8();
    if (keyBytes.isNull())
        keyBytes = QByteArray("", 0);
    request.setRawHeader("x-gladia-key", keyBytes);

    QNetworkReply* reply = client.post(request, multiPart);
    multiPart->setParent(reply);
    auto running = std::make_shared<Request>();
    running->reply = reply;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, filePath, delegate, running,
                                                              completion = std::move(completion)] {
        reply->deleteLater();
        QFile::remove(filePath);
        bool stopped;
        {
            std::lock_guard lock(running->mutex);
            running->ended = true;
            stopped = running->stopped;
        }
        if (stopped) {
            // The user's stop: nothing is said, and the interview keeps its audio for another go.
            qCInfo(lcTranscription) << "Gladia transcription stopped";
            if (delegate)
                delegate->finishTranscript();
            return;
        }

        if (isTransportError(*reply)) {
            qCWarning(lcTranscription).noquote() << QStringLiteral("Gladia upload failed:") << reply->errorString();
            postAlert(QStringLiteral("GLADIA ERROR 01"), reply->errorString());
            cancel(delegate);
            return;
        }
        qCInfo(lcTranscription) << "Succesfully uploaded";
        const QByteArray body = reply->readAll();
        if (body.isEmpty()) {
            // Nothing to decode would leave the window waiting for ever.
            qCWarning(lcTranscription) << "ERROR the Gladia answer has no body";
            postAlert(QStringLiteral("GLADIA ERROR 02"), QCoreApplication::translate("GladiaClient", "The Gladia service sent an empty answer."));
            cancel(delegate);
            return;
        }
        // Wrapped in an array so that a bare value (a fragment) decodes as well.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]", &error);
        if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
            const QString description = error.error != QJsonParseError::NoError
                                            ? QCoreApplication::translate("GladiaClient", "%1 at offset %2").arg(error.errorString()).arg(std::max(0, error.offset - 1))
                                            : QCoreApplication::translate("GladiaClient", "more than one JSON value");
            qCWarning(lcTranscription).noquote() << QStringLiteral("ERROR") << description;
            postAlert(QStringLiteral("GLADIA ERROR 02"), description);
            cancel(delegate);
            return;
        }
        const QJsonValue value = document.array().at(0);
        const QByteArray wrapped = QJsonDocument(document.array()).toJson(QJsonDocument::Compact);
        qCInfo(lcContent).noquote() << QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
        if (!value.isObject()) {
            qCWarning(lcTranscription) << "ERROR the Gladia answer is not a JSON object";
            postAlert(QStringLiteral("GLADIA ERROR 02"), QCoreApplication::translate("GladiaClient", "The Gladia answer is not a JSON object."));
            cancel(delegate);
            return;
        }
        if (completion)
            completion(value.toObject());
    });
    return stopperOf(running);
}

void GladiaClient::tilesFromGladiaResponse(const QJsonObject& response, qint64 interviewId, TranscriptDelegate* delegate,
                                           const std::optional<QList<Speaker>>& speakers)
{
    const QJsonValue prediction = response.value(QLatin1String("prediction_raw"));
    if (!prediction.isObject()) {
        postAlert(QStringLiteral("GLADIA ERROR 03"), QString::fromUtf8(QJsonDocument(response).toJson(QJsonDocument::Compact)));
        cancel(delegate);
        return;
    }
    const QJsonValue segments = prediction.toObject().value(QLatin1String("transcription"));
    if (!segments.isArray()) {
        postAlert(QStringLiteral("GLADIA ERROR 04"), QCoreApplication::translate("GladiaClient", "no transcription in prediction_raw"));
        cancel(delegate);
        return;
    }

    std::optional<VoiceNumbering> voices;
    if (speakers)
        voices.emplace(*speakers);
    QList<Tile> tiles;
    qsizetype skipped = 0;
    for (const QJsonValue& item : segments.toArray()) {
        const QJsonObject segment = item.toObject();
        const QJsonValue begin = segment.value(QLatin1String("time_begin"));
        const QJsonValue end = segment.value(QLatin1String("time_end"));
        const QJsonValue text = segment.value(QLatin1String("transcription"));
        const std::optional<qint64> start = begin.isDouble() ? hundredths(begin.toDouble(), 0) : std::nullopt;
        const std::optional<qint64> stop = end.isDouble() ? hundredths(end.toDouble(), 100) : std::nullopt;
        if (!item.isObject() || !start || !stop || !text.isString()) {
            ++skipped;
            continue;
        }
        Tile tile;
        tile.interviewId = interviewId;
        tile.start = *start;
        tile.end = *stop;
        tile.text = text.toString();
        tile.starred = false;
        if (voices)
            tile.speaker = voices->speakerOf(segment.value(QLatin1String("speaker")));
        tiles << tile;
    }

    QString line = QStringLiteral("get %1 TILES").arg(tiles.size());
    if (skipped > 0)
        line += QStringLiteral(", %1 malformed segments skipped").arg(skipped);
    qCInfo(lcTranscription).noquote() << line;

    if (delegate) {
        if (voices && !voices->added().isEmpty())
            delegate->newSpeakers(voices->added());
        for (const Tile& tile : tiles)
            delegate->newTile(tile, 1);
    }
    if (tiles.isEmpty())
        postAlert(QStringLiteral("GLADIA ERROR 05"), QCoreApplication::translate("GladiaClient", "no tile in transcription"));
    if (delegate)
        delegate->finishTranscript();
}

} // namespace quorvel
