#pragma once

// A stand-in for the audio player in tests of the player logic: positions move only when the test
// advances them, and bytes that begin with "undecodable" cannot be opened. A player may preroll
// late, as a real pipeline does: it is heard only once the test says it has prerolled, and each
// new position prerolls again. The real player has its own tests, which play through a sound
// server. A player can be made to fail as a damaged recording does.

#include "workspace/AudioBackend.h"

#include <QList>
#include <QStringList>

#include <algorithm>

#include <memory>

namespace quorvel::test {

class FakeAudioPlayer final : public AudioPlayer {
public:
    explicit FakeAudioPlayer(QByteArray bytes, double duration, bool prerollLate = false)
        : bytes(std::move(bytes)), prerolled(!prerollLate), m_duration(duration), m_prerollLate(prerollLate)
    {
    }

    double duration() const override { return m_duration; }
    double currentTime() const override { return m_time; }
    void setCurrentTime(double seconds) override
    {
        requested.append(seconds);
        m_time = std::clamp(seconds, 0.0, m_duration);
        if (m_prerollLate)
            prerolled = false;
    }
    // What the user asked for last, heard or not yet.
    bool isPlaying() const override { return m_playing; }
    void play() override
    {
        calls.append(QStringLiteral("play"));
        m_playing = !m_failed;
    }
    void pause() override
    {
        calls.append(QStringLiteral("pause"));
        m_playing = false;
    }
    // Sound reaches the output: asked to play, and prerolled.
    bool sounding() const { return m_playing && prerolled; }
    bool hasFailed() const override { return m_failed; }
    // The audio turns out unplayable, as an error of a real pipeline makes it.
    void fail()
    {
        m_failed = true;
        m_playing = false;
        notifyFailed(QStringLiteral("decoding failed"));
    }
    void setVolume(double v) override { volume = v; }
    void setRate(double r) override { m_rate = r; }
    double rate() const override { return m_rate; }

    // Time passes while playing: the position moves at the rate, and stops at the end.
    void advance(double seconds)
    {
        if (!sounding())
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
    QStringList calls;       // "play" and "pause", in order
    double volume = 0;
    bool prerolled;

private:
    double m_duration;
    bool m_prerollLate;
    double m_time = 0;
    double m_rate = 1.0;
    bool m_playing = false;
    bool m_failed = false;
};

class FakeAudioBackend final : public AudioBackend {
public:
    std::unique_ptr<AudioPlayer> createPlayer(const SharedBytes& audio) override
    {
        ++attempts;
        if (audio.view().startsWith("undecodable"))
            return nullptr;
        auto player = std::make_unique<FakeAudioPlayer>(audio.toByteArray(), duration, prerollLate);
        last = player.get();
        return player;
    }
    bool hasAudioOutput() const override { return output; }

    double duration = 600;
    bool output = true;
    bool prerollLate = false; // players are heard only once the test has them preroll
    int attempts = 0;
    FakeAudioPlayer* last = nullptr; // the player made last; owned by SharedPlayer
};

} // namespace quorvel::test
