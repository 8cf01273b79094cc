#pragma once

#include "document/SharedBytes.h"
#include "transcription/CloudTranscriber.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class HttpClient;
class TranscriptDelegate;

// Transcription by the Gladia service: the interview's audio goes up as a multipart upload, the
// JSON answer comes back as tiles. Everything runs on the main thread; the answer arrives there
// through the shared HTTP client, and the alerts are posted to it after the delegate call.
//
// The delegate must outlive the request: the answer reports to it when it arrives.
class GladiaClient final : public CloudTranscriber {
public:
    // Where the key comes from; nothing means the user never entered one.
    using KeySource = std::function<std::optional<QString>()>;
    // Whether the next transcription asks the service to tell the voices apart.
    using SpeakerChoice = std::function<bool()>;

    // The key from the secret store, the host and the speaker choice from the preferences, the
    // shared HTTP client.
    GladiaClient();
    // Without a choice, the voices are not told apart.
    explicit GladiaClient(KeySource keySource, SpeakerChoice separateSpeakers = {});

    // Tells the voices apart when the choice says so, for the interview's speakers.
    Stop transcribe(const Interview& interview, TranscriptDelegate* delegate) override;

    // The returned function stops the transcription (see CloudTranscriber::Stop). With speakers
    // (the interview's, in order), the service is asked to tell the voices apart and each tile
    // gets the speaker the answer names (see tilesFromGladiaResponse).
    Stop transcribeWithGladia(qint64 interviewId, const SharedBytes& audio, TranscriptDelegate* delegate,
                              const std::optional<QList<Speaker>>& speakers = std::nullopt);
    // Sends the file and removes it once the request has ended. The completion receives the
    // answer only when it is a JSON object; every other outcome ends with cancelTranscript,
    // except a stop through the returned function, which aborts the request and ends with
    // finishTranscript.
    Stop uploadToGladia(const QString& filePath, TranscriptDelegate* delegate,
                        std::function<void(const QJsonObject&)> completion, bool separateSpeakers = false);
    // With speakers, the voices the segments name ("speaker") are numbered in the order they are
    // first heard: the first is speakers[0], the second speakers[1], and so on; voices beyond the
    // list become new speakers "Speaker n", given to the delegate before the tiles. A segment
    // that names no voice gets no speaker.
    static void tilesFromGladiaResponse(const QJsonObject& response, qint64 interviewId, TranscriptDelegate* delegate,
                                        const std::optional<QList<Speaker>>& speakers = std::nullopt);

    // Bodies up to this size are built in memory; larger ones stream from the file.
    static constexpr qint64 inMemoryBodyLimit = 10000000;
    static constexpr char transcriptionPath[] = "/audio/text/audio-transcription/";

private:
    KeySource m_keySource;
    SpeakerChoice m_separateSpeakers;
};

} // namespace quorvel
