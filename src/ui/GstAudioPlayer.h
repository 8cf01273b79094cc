#pragma once

#include "document/SharedBytes.h"
#include "workspace/AudioPlayer.h"

#include <QObject>

#include <memory>
#include <optional>

typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;

namespace quorvel {

struct GstFeedHolder;

// One interview's audio on a GStreamer playbin, read from the stored bytes without a copy. The
// pipeline prerolls on its own threads; seeks and rate changes asked for before that are kept
// and applied once it is ready. Positions are clamped to the audio. Main thread only, apart from
// the pipeline's own callbacks, which only read the bytes and post back.
class GstAudioPlayer final : public QObject, public AudioPlayer {
    Q_OBJECT
public:
    // `withOutput` false plays into a clock-driven null sink (no sound device here).
    GstAudioPlayer(const SharedBytes& audio, double duration, bool withOutput);
    ~GstAudioPlayer() override;
    bool isValid() const { return m_pipeline != nullptr; }

    double duration() const override { return m_duration; }
    double currentTime() const override;
    void setCurrentTime(double seconds) override;
    bool isPlaying() const override { return m_playing; }
    void play() override;
    void pause() override;
    void setVolume(double volume) override;
    void setRate(double rate) override;
    double rate() const override { return m_rate; }

    // True once the pipeline has prerolled (tests wait for it).
    bool isPrerolled() const { return m_prerolled; }
    // Prerolled at the position last asked for: a play is heard at once.
    bool isPrepared() const { return m_prerolled && !m_seeking && !m_pendingSeek; }

private:
    void handleMessage(GstMessage* message);
    void applySeek(double seconds);
    void applyPlaying();

    SharedBytes m_audio;
    std::unique_ptr<GstFeedHolder> m_feed; // outlives the pipeline (destroyed after it)
    double m_duration;
    GstElement* m_pipeline = nullptr;
    bool m_prerolled = false;
    bool m_playing = false;         // what the user asked for
    bool m_atEnd = false;
    double m_rate = 1.0;
    mutable double m_position = 0;  // the last position asked for or known
    std::optional<double> m_pendingSeek;
    bool m_seeking = false;         // a flushing seek is in flight
};

} // namespace quorvel
