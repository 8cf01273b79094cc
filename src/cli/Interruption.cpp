#include "cli/Interruption.h"

#include <atomic>

namespace quorvel::cli {

namespace {

// Lock-free on every platform we build for, so a handler may store into them.
std::atomic<int> g_signal{0};
std::atomic<FFmpegCancelToken*> g_token{nullptr};

extern "C" void onSignal(int number)
{
    int none = 0;
    g_signal.compare_exchange_strong(none, number);
    if (FFmpegCancelToken* token = g_token.load())
        token->cancel();
}

} // namespace

Interruption::Interruption()
    : m_token(std::make_shared<FFmpegCancelToken>())
{
    g_signal = 0;
    g_token = m_token.get();
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_previousInt);
    sigaction(SIGTERM, &action, &m_previousTerm);

    // A tenth of a second keeps the whole stop well within a second.
    m_poll.setInterval(100);
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
        if (g_signal.load() != 0 && m_stop) {
            const std::function<void()> stop = std::move(m_stop);
            m_stop = {};
            stop();
        }
    });
    m_poll.start();
}

Interruption::~Interruption()
{
    sigaction(SIGINT, &m_previousInt, nullptr);
    sigaction(SIGTERM, &m_previousTerm, nullptr);
    g_token = nullptr;
}

int Interruption::signal() const
{
    return g_signal.load();
}

void Interruption::setStop(std::function<void()> stop)
{
    m_stop = std::move(stop);
}

} // namespace quorvel::cli
