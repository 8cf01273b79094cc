#include "transcription/WhisperContext.h"

#include "platform/ContentLog.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "transcription/AddTileNotification.h"

#include <QFile>

#include <whisper.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace quorvel {

namespace {

std::atomic_bool g_engineLogging{true};
std::once_flag g_engineLogInstalled;

// The library prints to stderr on its own; its lines go to a category of ours instead, off
// unless the user turns it on.
void engineLog(ggml_log_level level, const char* text, void*)
{
    if (!g_engineLogging || !text)
        return;
    QString line = QString::fromUtf8(text);
    while (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    if (line.isEmpty())
        return;
    if (level == GGML_LOG_LEVEL_ERROR || level == GGML_LOG_LEVEL_WARN)
        qCWarning(lcEngine).noquote() << line;
    else
        qCInfo(lcEngine).noquote() << line;
}

void installEngineLog()
{
    std::call_once(g_engineLogInstalled, [] { whisper_log_set(engineLog, nullptr); });
}

} // namespace

QString whisperErrorDescription(WhisperError error)
{
    switch (error) {
    case WhisperError::couldNotInitializeContext: return QStringLiteral("WhisperError.couldNotInitializeContext");
    }
    return {};
}

WhisperContext::WhisperContext(whisper_context* context)
    : m_context(context)
    , m_callback(&WhisperContext::newSegmentCallback)
{
}

WhisperContext::~WhisperContext()
{
    // Any run still queued holds its caller waiting, and callers hold this object alive, so by
    // now the worker is idle.
    whisper_free(m_context);
}

std::shared_ptr<WhisperContext> WhisperContext::loadContext(const QString& modelPath)
{
    installEngineLog();
    whisper_context_params params = whisper_context_default_params();
    const QByteArray path = QFile::encodeName(modelPath);
    whisper_context* context = whisper_init_from_file_with_params(path.constData(), params);
    if (!context) {
        qCWarning(lcTranscription).noquote() << QStringLiteral("Couldn't load model at ") + modelPath;
        return nullptr;
    }
    return std::shared_ptr<WhisperContext>(new WhisperContext(context));
}


void WhisperContext::setEngineLogging(bool enabled)
{
    installEngineLog();
    g_engineLogging = enabled;
}

int WhisperContext::threadCount(int processors)
{
    return std::min(8, std::max(1, processors - 1));
}

Tile WhisperContext::segmentTile(qint64 t0, qint64 t1, const QString& text)
{
    Tile tile;
    tile.start = t0;
    tile.end = t1;
    tile.text = text;
    return tile;
}

void WhisperContext::transcribeSamples(const std::vector<float>& samples, Language language)
{
    m_executor.runAndWait([&] {
        const int processors = int(std::thread::hardware_concurrency());
        const int n = threadCount(processors);
        qCInfo(lcTranscription).noquote() << QStringLiteral("Selecting %1 threads").arg(n);

        whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
        qCInfo(lcTranscription).noquote() << "language selected :" << languageCode(language);
        // Lives until whisper_full has returned: params.language points into it.
        const QByteArray code = languageCode(language).toLatin1();
        // The engine would print every segment on stdout: what a participant said stays out of
        // the terminal and the journal. Segments reach us through the callback alone.
        params.print_realtime = false;
        params.print_progress = false;
        params.print_timestamps = false;
        params.print_special = false;
        params.translate = false;
        params.language = code.constData();
        params.n_threads = n;
        params.offset_ms = 0;
        params.no_context = false;
        params.single_segment = false;
        params.new_segment_callback = m_callback;

        whisper_reset_timings(m_context);
        qCInfo(lcTranscription) << "About to run whisper_full";
        if (whisper_full(m_context, params, samples.data(), int(samples.size())) != 0)
            qCWarning(lcTranscription) << "Failed to run the model";
        else
            whisper_print_timings(m_context);
    });
}

QString WhisperContext::transcriptionText()
{
    QString text;
    m_executor.runAndWait([&] {
        const int n = whisper_full_n_segments(m_context);
        for (int i = 0; i < n; ++i)
            text += QString::fromUtf8(whisper_full_get_segment_text(m_context, i));
    });
    return text;
}

void WhisperContext::newSegmentCallback(whisper_context* context, whisper_state*, int, void*)
{
    // With the parameters of transcribeSamples the engine calls back once per new segment, so
    // the newest one is the only one not yet announced.
    const int i = whisper_full_n_segments(context) - 1;
    if (i < 0)
        return;
    const qint64 t0 = whisper_full_get_segment_t0(context, i);
    const qint64 t1 = whisper_full_get_segment_t1(context, i);
    const QString text = QString::fromUtf8(whisper_full_get_segment_text(context, i));
    NotificationCenter::defaultCenter().post(addTileNotificationName, addTileUserInfo(segmentTile(t0, t1, text)));
    qCInfo(lcTranscription).noquote() << "TIME" << t0 << t1;
}

} // namespace quorvel
