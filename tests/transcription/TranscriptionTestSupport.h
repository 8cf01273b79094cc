#pragma once

#include "document/SharedBytes.h"
#include "transcription/TranscriptDelegate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace quorvel::test {

// Runs the real ffmpeg with quiet logging; fails the test when it does not succeed.
void ffmpeg(const QStringList& arguments);
// Spoken text made by espeak-ng, encoded by FFmpeg into the format of `path`'s extension.
void makeSpeech(const QString& path, const QString& text, const QString& voice = QStringLiteral("en"));
// Silence or a tone of the given length.
void makeSilence(const QString& path, double seconds, int sampleRate = 16000);
void makeTone(const QString& path, double seconds);
// Audio and video streams of one file, as ffprobe sees them (e.g. "audio:1" for mono audio).
QStringList streamsOf(const QString& path);

// The model of tools/make-fixture-model, generated once per test process: whatever it hears it
// says " Bonjour à tous." (0 to 150) then " Deuxième segment !" (150 to 324).
QString speakingModel();
// Another such model, which says " Oui" (20 to 100) then " et non," (140 to 260).
QString replyingModel();
// Copies a model into the models folder under `name`, replacing any file of that name.
void installModel(const QString& source, const QString& name);
// The bytes of a 16 kHz mono WAV of silence, as an interview's stored audio.
SharedBytes silenceBytes(double seconds);

// Captures the lines of one logging category for the lifetime of the object.
class LogCapture {
public:
    explicit LogCapture(const char* category = "quorvel.transcription");
    // Several categories at once, in the order their lines come; "quorvel.content", off by
    // default, is turned on while the capture lasts.
    explicit LogCapture(const QList<const char*>& categories);
    ~LogCapture();
    QStringList lines() const;

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString&);
};

// A delegate that records every call, safe to be called from any thread.
class RecordingDelegate final : public TranscriptDelegate {
public:
    struct Event {
        QString kind; // "start", "tile", "speakers", "finish", "cancel"
        Tile tile;
        double progress = 0;
        QList<Speaker> speakers;
    };
    void startTranscript() override { record({QStringLiteral("start"), {}, 0}); }
    void newTile(const Tile& tile, double progress) override { record({QStringLiteral("tile"), tile, progress}); }
    void newSpeakers(const QList<Speaker>& speakers) override { record({QStringLiteral("speakers"), {}, 0, speakers}); }
    void finishTranscript() override { record({QStringLiteral("finish"), {}, 0}); }
    void cancelTranscript() override { record({QStringLiteral("cancel"), {}, 0}); }

    QList<Event> events() const;
    QStringList kinds() const;
    // Waits until "finish" or "cancel" has been recorded.
    bool waitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(120));

private:
    void record(Event e);
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<Event> m_events;
};

} // namespace quorvel::test
