#pragma once

// A stand-in for the Qt Multimedia player in tests of the player logic: positions move only when
// the test advances them, and bytes that begin with "undecodable" cannot be opened. The real
// player has its own tests, which play through a sound server.

#include "workspace/AudioBackend.h"

#include <QList>

#include <algorithm>

#include <memory>

namespace quorvel::test {

class FakeAudioPlayer final : public AudioPlayer {
public:
    explicit FakeAudioPlayer(QByteArray bytes, double duration) : bytes(std::move(bytes)), m_duration(duration) {}

    double duration() const override { return m_duration; }
    double currentTime() const override { return m_time; }
    void setCurrentTime(double seconds) override
    {
        requested.append(seconds);
        m_time = std::clamp(seconds, 0.0, m_duration);
    }
    bool isPlaying() const override { return m_playing; }
    void play() override { m_playing = true; }
    void pause() override { m_playing = false; }
    void setVolume(double v) override { volume = v; }
    void setRate(double r) override { m_rate = r; }
    double rate() const override { return m_rate; }

    // Time passes while playing: the position moves at the rate, and stops at the end.
    void advance(double seconds)
    {
        if (!m_playing)
            return;
        m_time += seconds * m_rate;
        if (m_time >= m_duration) {
            m_time = m_duration;
            m_playing = false;
            notifyFinished();
        }
    }

    QByteArray bytes;
    QList<double> requested; // every position asked for, before clamping
    double volume = 0;

private:
    double m_duration;
    double m_time = 0;
    double m_rate = 1.0;
    bool m_playing = false;
};

class FakeAudioBackend final : public AudioBackend {
public:
    std::unique_ptr<AudioPlayer> createPlayer(const SharedBytes& audio) override
    {
        ++attempts;
        if (audio.view().startsWith("undecodable"))
            return nullptr;
        auto player = std::make_unique<FakeAudioPlayer>(audio.toByteArray(), duration);
        last = player.get();
        return player;
    }
    bool hasAudioOutput() const override { return output; }

    double duration = 600;
    bool output = true;
    int attempts = 0;
    FakeAudioPlayer* last = nullptr; // the player made last; owned by SharedPlayer
};

} // namespace quorvel::test
