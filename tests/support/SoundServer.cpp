#include "support/SoundServer.h"

#include "support/TestSupport.h"
#include "support/TestWait.h"

#include <QFile>
#include <QStandardPaths>

#include <cstring>

namespace quorvel::test {

namespace {

// pactl answers once the server accepts clients.
bool answers(const QString& address)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + address, QStringLiteral("info")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

SoundServer::SoundServer()
    : m_hadAddress(qEnvironmentVariableIsSet("PULSE_SERVER"))
{
    m_savedAddress = qgetenv("PULSE_SERVER");
    for (const char* tool : {"pulseaudio", "parec", "pactl"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
            return;
        }
    }
    // The socket path must stay short (a Unix socket name has about 100 bytes).
    m_dir = freshDir(QStringLiteral("pa"));
    QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_socket = m_dir + QStringLiteral("/native");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir);
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--disallow-module-loading=yes"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-null-sink sink_name=quorvel_test rate=%1 channels=1").arg(sampleRate),
                    QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("pulseaudio does not start");
        return;
    }
    if (!waitFor([this] { return m_server.state() != QProcess::Running || answers(serverAddress()); }, 20000)
        || m_server.state() != QProcess::Running) {
        m_error = QStringLiteral("pulseaudio does not answer: ") + QString::fromLocal8Bit(m_server.readAll());
        return;
    }
    qputenv("PULSE_SERVER", serverAddress().toLocal8Bit());
    m_running = true;
}

SoundServer::~SoundServer()
{
    stopRecording();
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    if (m_hadAddress)
        qputenv("PULSE_SERVER", m_savedAddress);
    else
        qunsetenv("PULSE_SERVER");
}

bool SoundServer::startRecording()
{
    if (!m_running)
        return false;
    stopRecording();
    m_samples.clear();
    m_recorder = std::make_unique<QProcess>();
    m_recorder->start(QStringLiteral("parec"),
                      {QStringLiteral("--server=") + serverAddress(), QStringLiteral("--device=quorvel_test.monitor"),
                       QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--channels=1"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
    if (!m_recorder->waitForStarted(10000))
        return false;
    // The monitor stream exists once parec delivers its first (silent) samples.
    return waitFor([this] {
        m_samples += m_recorder->readAllStandardOutput();
        return !m_samples.isEmpty() || m_recorder->state() != QProcess::Running;
    }, 10000) && m_recorder->state() == QProcess::Running;
}

std::vector<qint16> SoundServer::recorded()
{
    if (m_recorder) {
        // What parec has written so far, not only what the event loop has read of it: a count
        // taken at a moment then stands for that moment.
        while (m_recorder->waitForReadyRead(0)) {
        }
        m_samples += m_recorder->readAllStandardOutput();
    }
    std::vector<qint16> samples(size_t(m_samples.size() / 2));
    std::memcpy(samples.data(), m_samples.constData(), samples.size() * 2);
    return samples;
}

void SoundServer::stopRecording()
{
    if (!m_recorder)
        return;
    m_samples += m_recorder->readAllStandardOutput();
    m_recorder->terminate();
    if (!m_recorder->waitForFinished(5000)) {
        m_recorder->kill();
        m_recorder->waitForFinished(5000);
    }
    m_samples += m_recorder->readAllStandardOutput();
    m_recorder.reset();
}

void SoundServer::pointAtNoServer()
{
    qputenv("PULSE_SERVER", QFile::encodeName(freshDir(QStringLiteral("nopa")) + QStringLiteral("/none")));
}

} // namespace quorvel::test
