#pragma once

#include <QString>

#include <functional>

namespace quorvel {

// One interview's audio, ready to play: what the player controls drive. Positions are seconds
// from the start of the audio. Implementations clamp positions to [0, duration]. Main thread only.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual double duration() const = 0;
    virtual double currentTime() const = 0;
    virtual void setCurrentTime(double seconds) = 0;
    virtual bool isPlaying() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setVolume(double volume) = 0; // 0.0 to 1.0
    // 1.0 is normal speed; the pitch stays that of normal speed.
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    // The audio turned out unplayable after the player was made (a damaged recording, bytes gone
    // from the project file): it no longer plays or moves.
    virtual bool hasFailed() const { return false; }

    // Called once each time playback reaches the end of the audio (the player is then paused).
    void setFinishedHandler(std::function<void()> handler) { m_finished = std::move(handler); }
    // Called once when the player fails (see hasFailed), with the reason for the log.
    void setFailedHandler(std::function<void(const QString&)> handler) { m_failed = std::move(handler); }

protected:
    void notifyFinished()
    {
        if (m_finished)
            m_finished();
    }
    void notifyFailed(const QString& reason)
    {
        if (m_failed)
            m_failed(reason);
    }

private:
    std::function<void()> m_finished;
    std::function<void(const QString&)> m_failed;
};

} // namespace quorvel
