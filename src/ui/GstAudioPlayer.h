#pragma once

#include "document/SharedBytes.h"
#include "workspace/AudioPlayer.h"

#include <QObject>

#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;

namespace quorvel {

struct GstFeedHolder;

// One interview's audio on a GStreamer playbin, read from the stored bytes in ranges (a
// recording in the project file is never loaded whole). The pipeline prerolls on its own
// threads; seeks, rate changes and a Play asked for before that are kept and applied once it is
// ready. Positions are clamped to the audio. An error from any element of the pipeline (a
// damaged recording, bytes gone from the file) stops the player for good and is reported once.
// Main thread only, apart from the pipeline's own callbacks, which only read the bytes and post
// back.
class GstAudioPlayer final : public QObject, public AudioPlayer {
    Q_OBJECT
public:
    // Where the player is. Every change goes through one of the named transitions, so each
    // message of the pipeline and each request of the user has an answer in every state.
    enum class State {
        Settling,         // a preroll or flushing seek to the position asked for is in flight
        SettlingToPlay,   // the same, and a Play waits for it
        Resettling,       // in flight to an older position: one more seek follows it
        ResettlingToPlay, // the same, and a Play waits for it
        Paused,           // prerolled where asked for: the pipeline's position is the truth
        Playing,
        Ended,            // played to the end and paused there
        Failed,           // the pipeline reported an error: nothing plays any more
    };

    // `withOutput` false plays into a clock-driven null sink (no sound device here).
    GstAudioPlayer(const SharedBytes& audio, double duration, bool withOutput);
    ~GstAudioPlayer() override;
    bool isValid() const { return m_pipeline != nullptr; }

    double duration() const override { return m_duration; }
    double currentTime() const override;
    void setCurrentTime(double seconds) override;
    bool isPlaying() const override;
    void play() override;
    void pause() override;
    void setVolume(double volume) override;
    void setRate(double rate) override;
    double rate() const override { return m_rate; }
    bool hasFailed() const override { return m_state == State::Failed; }

    State state() const { return m_state; }
    // Prerolled at the position last asked for: a play is heard at once.
    bool isPrepared() const { return m_state == State::Paused || m_state == State::Playing; }

private:
    void handleMessage(GstMessage* message);
    // ---- Transitions.
    void landed();                     // the pipeline prerolled (ASYNC_DONE)
    void reachedEnd();                 // EOS
    void fail(const QString& reason);  // ERROR from any element
    void seekTo(double seconds, bool thenPlay);

    SharedBytes m_audio;
    std::unique_ptr<GstFeedHolder> m_feed; // outlives the pipeline (destroyed after it)
    double m_duration;
    GstElement* m_pipeline = nullptr;
    State m_state = State::Settling;
    double m_rate = 1.0;
    mutable double m_position = 0; // the last position asked for or known
};

} // namespace quorvel
