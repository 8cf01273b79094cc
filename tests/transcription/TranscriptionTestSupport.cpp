#include "TranscriptionTestSupport.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace quorvel::test {

void ffmpeg(const QStringList& arguments)
{
    const auto r = runProcess(QStringLiteral("ffmpeg"),
                              QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                          QStringLiteral("-nostdin")}
                                  + arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
}

void makeSpeech(const QString& path, const QString& text, const QString& voice)
{
    const QString wav = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".speech.wav"));
    const auto r = runProcess(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-w"), wav, text});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ffmpeg({QStringLiteral("-i"), wav, path});
    QFile::remove(wav);
}

void makeSilence(const QString& path, double seconds, int sampleRate)
{
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("anullsrc=r=%1:cl=mono").arg(sampleRate), QStringLiteral("-t"), QString::number(seconds),
            path});
}

void makeTone(const QString& path, double seconds)
{
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100"), QStringLiteral("-ac"), QStringLiteral("2"),
            QStringLiteral("-t"), QString::number(seconds), path});
}

QStringList streamsOf(const QString& path)
{
    const auto r = runProcess(QStringLiteral("ffprobe"),
                              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                               QStringLiteral("stream=codec_type,channels"), QStringLiteral("-of"),
                               QStringLiteral("csv=p=0"), path});
    QStringList streams;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.value(0).isEmpty())
            continue;
        streams << (f.value(0) == "audio" ? QStringLiteral("audio:") + QString::fromLatin1(f.value(1))
                                          : QString::fromLatin1(f.value(0)));
    }
    return streams;
}

QString speakingModel()
{
    static const QString path = [] {
        const QString out = freshDir(QStringLiteral("speaking-model")) + QStringLiteral("/speaking.bin");
        const auto r = runProcess(QStringLiteral(QUORVEL_SOURCE_DIR "/tools/make-fixture-model"), {out});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return out;
    }();
    return path;
}

namespace {
std::mutex g_logMutex;
QStringList g_lines;
QList<QByteArray> g_categories;
QtMessageHandler g_previous = nullptr;
bool g_contentTurnedOn = false;
} // namespace

LogCapture::LogCapture(const char* category)
    : LogCapture(QList<const char*>{category})
{
}

LogCapture::LogCapture(const QList<const char*>& categories)
{
    std::lock_guard lock(g_logMutex);
    g_lines.clear();
    g_categories.clear();
    for (const char* c : categories) {
        g_categories << QByteArray(c);
        // Off by default, as users get it; a test that reads it turns it on meanwhile.
        if (QByteArray(c) == "quorvel.content") {
            QLoggingCategory::setFilterRules(QStringLiteral("quorvel.content.info=true\nquorvel.content.warning=true"));
            g_contentTurnedOn = true;
        }
    }
    g_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(g_previous);
    std::lock_guard lock(g_logMutex);
    if (g_contentTurnedOn)
        QLoggingCategory::setFilterRules(QString());
    g_contentTurnedOn = false;
}

QStringList LogCapture::lines() const
{
    std::lock_guard lock(g_logMutex);
    return g_lines;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    std::lock_guard lock(g_logMutex);
    if (context.category && g_categories.contains(QByteArray(context.category)))
        g_lines << message;
}

QList<RecordingDelegate::Event> RecordingDelegate::events() const
{
    std::lock_guard lock(m_mutex);
    return m_events;
}

QStringList RecordingDelegate::kinds() const
{
    QStringList k;
    for (const Event& e : events())
        k << e.kind;
    return k;
}

bool RecordingDelegate::waitForEnd(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] {
        for (const Event& e : m_events)
            if (e.kind == QLatin1String("finish") || e.kind == QLatin1String("cancel"))
                return true;
        return false;
    });
}

void RecordingDelegate::record(Event e)
{
    {
        std::lock_guard lock(m_mutex);
        m_events << std::move(e);
    }
    m_changed.notify_all();
}

} // namespace quorvel::test
