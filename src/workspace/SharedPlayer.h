#pragma once

#include "document/SharedBytes.h"
#include "workspace/AudioBackend.h"
#include "workspace/AudioPlayer.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace quorvel {

class PlayerController;

// The one audio player of the application, the interview last selected and the 0.1 s refresh
// timer: shared by every document window and the board, each driving it through its own
// PlayerController. Main thread only.
class SharedPlayer {
public:
    static SharedPlayer& instance();

    // Who makes players. None (the default) means no audio can be loaded.
    void setBackend(std::shared_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return m_backend.get(); }
    bool hasAudioOutput() const { return m_backend && m_backend->hasAudioOutput(); }

    // `sharedPlayer`: none until audio was loaded.
    AudioPlayer* player() const { return m_player.get(); }
    // `currentInterviewId`: the interview of the tile last selected by a user.
    std::optional<qint64> currentInterviewId;
    // Paused by the play button (not by a seek, a load or the end): resuming may go back a little.
    bool pausedByUser = false;

    // A player over `audio` becomes the shared one, unless the bytes cannot be decoded: then the
    // previous player stays and this returns false. Bytes that are the very ones already loaded
    // keep their player, unless it failed. `delegate` is told when playback reaches the end or
    // the player fails. `source` names the
    // document the bytes belong to (see releaseSource).
    bool load(const SharedBytes& audio, std::weak_ptr<PlayerController> delegate, const void* source);
    // The document whose audio the player holds (as given to load); none without a player.
    const void* source() const { return m_player ? m_source : nullptr; }
    // The controls told when playback reaches the end: those that last loaded the audio.
    std::shared_ptr<PlayerController> delegate() const { return m_delegate.lock(); }

    // `playerTimer`: calls the target's updateSlider every 0.1 s; starting replaces the target.
    void startTimer(std::weak_ptr<PlayerController> target);
    void stopTimer();
    bool isTimerRunning() const { return m_timer && m_timer->isActive(); }

    // A document is going away: the player of its audio stops and is dropped.
    void releaseSource(const void* source);
    // Drops the player, the timer, the backend and the interview id (application exit, tests).
    void reset();

private:
    SharedPlayer() = default;
    void tick();
    void finished();
    void failed();

    std::shared_ptr<AudioBackend> m_backend;
    std::unique_ptr<AudioPlayer> m_player;
    SharedBytes m_audio;
    const void* m_source = nullptr;
    std::weak_ptr<PlayerController> m_delegate;
    std::weak_ptr<PlayerController> m_timerTarget;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace quorvel
