#include "workspace/SharedPlayer.h"

#include "platform/Log.h"
#include "workspace/PlayerController.h"

#include <QCoreApplication>

namespace quorvel {

SharedPlayer& SharedPlayer::instance()
{
    static SharedPlayer* player = [] {
        auto* p = new SharedPlayer;
        // Players and the timer are Qt objects: they must go before the application object.
        qAddPostRoutine([] { SharedPlayer::instance().reset(); });
        return p;
    }();
    return *player;
}

void SharedPlayer::setBackend(std::shared_ptr<AudioBackend> backend)
{
    m_backend = std::move(backend);
}

bool SharedPlayer::load(const SharedBytes& audio, std::weak_ptr<PlayerController> delegate, const void* source)
{
    // The very same stored bytes, not merely equal ones: comparing (or even reading) 100 MB on
    // every click would cost more than the player it saves.
    if (m_player && !m_player->hasFailed() && audio.isSameSliceAs(m_audio)) {
        m_delegate = std::move(delegate);
        m_source = source;
        return true;
    }
    if (!m_backend)
        return false;
    std::unique_ptr<AudioPlayer> created = m_backend->createPlayer(audio);
    if (!created) {
        qCWarning(lcWorkspace, "audio player: the interview's audio cannot be decoded");
        return false;
    }
    if (m_player)
        m_player->pause();
    m_player = std::move(created);
    m_player->setFinishedHandler([this] { finished(); });
    m_player->setFailedHandler([this](const QString& reason) {
        qCWarning(lcWorkspace).noquote() << "audio player: the interview's audio stopped playing:" << reason;
        failed();
    });
    m_audio = audio;
    m_source = source;
    m_delegate = std::move(delegate);
    return true;
}

void SharedPlayer::startTimer(std::weak_ptr<PlayerController> target)
{
    m_timerTarget = std::move(target);
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>();
        m_timer->setInterval(100);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { tick(); });
    }
    m_timer->start();
}

void SharedPlayer::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}

void SharedPlayer::tick()
{
    if (auto target = m_timerTarget.lock())
        target->updateSlider();
    else
        stopTimer(); // the controls that started it are gone
}

void SharedPlayer::finished()
{
    if (auto delegate = m_delegate.lock())
        delegate->audioPlayerDidFinishPlaying(true);
    else
        stopTimer();
}

void SharedPlayer::failed()
{
    stopTimer();
    pausedByUser = false;
    if (auto delegate = m_delegate.lock())
        delegate->audioPlayerDidFail();
}

void SharedPlayer::releaseSource(const void* source)
{
    if (!m_player || m_source != source)
        return;
    stopTimer();
    m_player->pause();
    m_player.reset();
    m_audio = SharedBytes();
    m_source = nullptr;
}

void SharedPlayer::reset()
{
    m_timer.reset();
    m_player.reset();
    m_audio = SharedBytes();
    m_source = nullptr;
    m_delegate.reset();
    m_timerTarget.reset();
    m_backend.reset();
    currentInterviewId.reset();
    pausedByUser = false;
}

} // namespace quorvel
