#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <memory>
#include <vector>

namespace quorvel::test {

// A private PulseAudio server with one null sink, for tests that play real audio without a sound
// card: it runs in a runtime folder of its own, this process's PULSE_SERVER points at it while it
// lives, and what reaches the sink can be recorded from its monitor with parec. The previous
// PULSE_SERVER comes back when it goes.
class SoundServer {
public:
    static constexpr int sampleRate = 44100;

    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // False, with the reason in error(), when pulseaudio or parec cannot run here.
    bool isRunning() const { return m_running; }
    const QString& error() const { return m_error; }
    QString serverAddress() const { return QStringLiteral("unix:") + m_socket; }

    // Records the sink's monitor: mono signed 16-bit samples at sampleRate.
    bool startRecording();
    bool isRecording() const { return m_recorder != nullptr; }
    // Everything recorded since startRecording (the recording goes on).
    std::vector<qint16> recorded();
    void stopRecording();

    // Points this process at an address where no sound server answers (the no-output case).
    static void pointAtNoServer();

private:
    QString m_dir;
    QString m_socket;
    QProcess m_server;
    std::unique_ptr<QProcess> m_recorder;
    QByteArray m_samples;
    QByteArray m_savedAddress;
    bool m_hadAddress = false;
    bool m_running = false;
    QString m_error;
};

} // namespace quorvel::test
