#include "transcription/Transcript.h"

#include "speechmodels/ModelsFolder.h"

#include "platform/ContentLog.h"
#include "platform/Log.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "platform/TemporaryFiles.h"
#include "transcription/AudioPreparation.h"
#include "transcription/CloudTranscriber.h"
#include "transcription/MediaProbe.h"
#include "transcription/TranscriptDelegate.h"
#include "transcription/WordDocumentReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorvel {

struct Transcript::State : std::enable_shared_from_this<State> {
    Preferences* preferences = nullptr;

    // Held while the delegate is called, so that once the job has let the delegate go, no call
    // is still running into it. Recursive: a delegate may call back into the job.
    mutable std::recursive_mutex delegateMutex;
    TranscriptDelegate* delegate = nullptr;

    mutable std::mutex mutex;
    std::shared_ptr<WhisperContext> context;
    double totalTime = 0;
    // The stop switch of the run under way: each run gets its own, so a cancel asked after a
    // run has ended never stops the next one.
    std::shared_ptr<FFmpegCancelToken> stop;
    // How to stop the cloud transcription under way, while one runs (its switch is `stop`).
    CloudTranscriber::Stop cloudStop;

    // The cloud transcription whose switch is `token` has ended: nothing is left to stop.
    void cloudRunEnded(const std::shared_ptr<FFmpegCancelToken>& token)
    {
        std::lock_guard lock(mutex);
        if (stop == token) {
            stop.reset();
            cloudStop = {};
        }
    }

    template<typename F>
    void tell(F&& call)
    {
        std::lock_guard lock(delegateMutex);
        if (delegate)
            call(*delegate);
    }

    std::shared_ptr<WhisperContext> currentContext() const
    {
        std::lock_guard lock(mutex);
        return context;
    }

    std::optional<WhisperError> loadModel(const QString& modelPath)
    {
        qCInfo(lcTranscription) << "Loading model...";
        auto loaded = WhisperContext::loadContext(modelPath);
        if (!loaded)
            return WhisperError::couldNotInitializeContext;
        {
            std::lock_guard lock(mutex);
            context = std::move(loaded);
        }
        qCInfo(lcTranscription).noquote() << QStringLiteral("Loaded model ") + QFileInfo(modelPath).fileName();
        return std::nullopt;
    }

    // One segment of this job's own run (never another job's).
    void received(const Tile& tile)
    {
        qCInfo(lcTranscription) << "GET NOTIF NEW TILE";
        double total;
        {
            std::lock_guard lock(mutex);
            total = totalTime;
        }
        // Without a known length there is no meaningful fraction to report.
        const double progress = total > 0 ? double(tile.end.value_or(tile.start)) / total : 0.0;
        tell([&](TranscriptDelegate& d) { d.newTile(tile, progress); });
    }

    // Recognition of stored audio with the current context; a failed or stopped conversion
    // skips the run. What the conversion made of the audio, for callers that tell the user.
    SamplesResult recognise(const SharedBytes& audio, Language language, const WhisperRun& run = {},
                            std::shared_ptr<FFmpegCancelToken> stop = {})
    {
        auto ctx = currentContext();
        if (!ctx)
            return {{}, whisperErrorDescription(WhisperError::couldNotInitializeContext)};
        qCInfo(lcTranscription).noquote() << "Transcribing data...\n";
        SamplesResult converted = convertToSamples(audio, stop);
        if (!converted.error && !(stop && stop->isCancelled()))
            ctx->transcribeSamples(converted.samples, language, run);
        return converted;
    }
};

// Counts the job's running workers, for waitUntilIdle. Shared with them, since a job may be
// let go while they run.
struct Transcript::Workers {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};

void Transcript::startWorker(std::function<void(State&)> work)
{
    {
        std::lock_guard lock(m_workers->mutex);
        ++m_workers->running;
    }
    std::thread([state = m_state, workers = m_workers, work = std::move(work)]() mutable {
        work(*state);
        // Let go of the job's state before saying so: whoever waits may then free it at once.
        state.reset();
        std::lock_guard lock(workers->mutex);
        --workers->running;
        workers->idle.notify_all();
    }).detach();
}

void Transcript::waitUntilIdle()
{
    std::unique_lock lock(m_workers->mutex);
    m_workers->idle.wait(lock, [this] { return m_workers->running == 0; });
}

Transcript::Transcript(Preferences& preferences)
    : m_state(std::make_shared<State>())
    , m_workers(std::make_shared<Workers>())
{
    m_state->preferences = &preferences;
}

Transcript::Transcript()
    : Transcript(Preferences::standard())
{
}

Transcript::~Transcript()
{
    std::lock_guard lock(m_state->delegateMutex);
    m_state->delegate = nullptr;
}

void Transcript::setDelegate(TranscriptDelegate* delegate)
{
    std::lock_guard lock(m_state->delegateMutex);
    m_state->delegate = delegate;
}

TranscriptDelegate* Transcript::delegate() const
{
    std::lock_guard lock(m_state->delegateMutex);
    return m_state->delegate;
}

double Transcript::totalTime() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->totalTime;
}

std::shared_ptr<WhisperContext> Transcript::whisperContext() const
{
    return m_state->currentContext();
}

Content::SegmentTranscriber Transcript::segmentTranscriber(Preferences& preferences)
{
    return [&preferences](Interview interview, qint64 start, qint64 end,
                          std::function<void(const Content::SegmentResult&)> deliver) {
        Transcript job(preferences);
        job.retranscribeSegment(interview, start, end, std::move(deliver));
    };
}

QString Transcript::modelsFolder()
{
    return modelsFolderPath();
}

std::pair<double, double> Transcript::retranscriptionSpan(qint64 start, qint64 end)
{
    return {std::max(0.0, double(start) / 100 - 0.5), double(end) / 100 + 0.5};
}

std::optional<WhisperError> Transcript::loadModel(const QString& modelPath)
{
    return m_state->loadModel(modelPath);
}

bool Transcript::cancel()
{
    CloudTranscriber::Stop cloud;
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->stop)
            return false;
        m_state->stop->cancel();
        cloud = m_state->cloudStop;
    }
    // Outside the lock: the service may end the transcription at once, and its end comes back
    // here through the relay.
    if (cloud)
        cloud();
    return true;
}

void Transcript::methodOfReceivedNotification(const Tile& tile)
{
    m_state->received(tile);
}

void Transcript::transcribeInterview(const Interview& interview)
{
    if (!interview.audioData)
        return;
    const std::shared_ptr<State> state = m_state;

    if (interview.model == QStringView(cloudModelName)) {
        auto token = std::make_shared<FFmpegCancelToken>();
        {
            std::lock_guard lock(state->mutex);
            state->stop = token;
            state->cloudStop = {};
        }
        if (CloudTranscriber* cloud = CloudTranscriber::installed()) {
            // The answer may arrive after the window that asked has closed, so the service talks
            // to a relay that reaches the delegate only through the job's state (which forgets a
            // delegate that is gone). The relay ends itself with the request's last call.
            class CloudRelay final : public TranscriptDelegate {
            public:
                CloudRelay(std::weak_ptr<State> state, std::shared_ptr<FFmpegCancelToken> token)
                    : m_state(std::move(state)), m_token(std::move(token))
                {
                }
                void startTranscript() override
                {
                    relay([](TranscriptDelegate& d) { d.startTranscript(); });
                }
                void newTile(const Tile& tile, double progress) override
                {
                    relay([&](TranscriptDelegate& d) { d.newTile(tile, progress); });
                }
                void newSpeakers(const QList<Speaker>& speakers) override
                {
                    relay([&](TranscriptDelegate& d) { d.newSpeakers(speakers); });
                }
                void finishTranscript() override
                {
                    end();
                    relay([](TranscriptDelegate& d) { d.finishTranscript(); });
                    delete this;
                }
                void cancelTranscript() override
                {
                    end();
                    relay([](TranscriptDelegate& d) { d.cancelTranscript(); });
                    delete this;
                }

            private:
                void relay(const std::function<void(TranscriptDelegate&)>& call)
                {
                    if (auto state = m_state.lock())
                        state->tell(call);
                }
                // Before the delegate hears of the end, so that it finds nothing left to stop.
                void end()
                {
                    if (auto state = m_state.lock())
                        state->cloudRunEnded(m_token);
                }
                std::weak_ptr<State> m_state;
                std::shared_ptr<FFmpegCancelToken> m_token;
            };
            CloudTranscriber::Stop stopCloud = cloud->transcribe(interview, new CloudRelay(state, token));
            std::lock_guard lock(state->mutex);
            // Unless the transcription has ended already (a missing key ends it at once).
            if (state->stop == token)
                state->cloudStop = std::move(stopCloud);
        } else {
            qCWarning(lcTranscription) << "No cloud transcription service available";
            state->cloudRunEnded(token);
            state->tell([](TranscriptDelegate& d) { d.cancelTranscript(); });
        }
        return;
    }

    const QString modelName = interview.model ? *interview.model : prefs::modelName(*state->preferences).value_or(QString());
    const QString modelPath = QDir(modelsFolder()).filePath(modelName);
    if (const auto error = state->loadModel(modelPath)) {
        qCWarning(lcTranscription).noquote() << whisperErrorDescription(*error);
        state->tell([](TranscriptDelegate& d) { d.finishTranscript(); });
        return;
    }

    const SharedBytes audio = *interview.audioData;
    auto stop = std::make_shared<FFmpegCancelToken>();
    {
        // An unreadable audio leaves no length; a stale one from an earlier run would report a
        // progress that belongs to another interview.
        const auto seconds = probeAudioDataDuration(audio);
        std::lock_guard lock(state->mutex);
        state->totalTime = seconds ? *seconds * 100 : 0;
        state->stop = stop;
        state->cloudStop = {};
    }
    // The new-interview dialog always sets a language; an interview from elsewhere gets the
    // user's preferred one.
    const Language language = interview.language.value_or(
        languageFromCode(prefs::languageOrFallback(*state->preferences)).value_or(Language::fr));

    startWorker([audio, language, stop](State& worker) {
        worker.tell([](TranscriptDelegate& d) { d.startTranscript(); });
        WhisperRun run;
        run.segment = [&worker](const Tile& tile) { worker.received(tile); };
        run.shouldStop = [stop] { return stop->isCancelled(); };
        worker.recognise(audio, language, run, stop);
        worker.tell([](TranscriptDelegate& d) { d.finishTranscript(); });
    });
}

void Transcript::importWordText(QByteArrayView docx, qint64 interviewId)
{
    m_state->tell([](TranscriptDelegate& d) { d.startTranscript(); });
    const WordDocumentText read = WordDocumentReader::read(docx);
    if (!read.text)
        qCWarning(lcTranscription).noquote() << "Word document refused:" << read.error;
    QString text = read.text.value_or(QString());
    if (text.isEmpty())
        text = QStringLiteral("Data conversion error.");
    const QStringList pieces = text.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const qsizetype n = pieces.size();
    for (qsizetype i = 0; i < n; ++i) {
        Tile tile;
        tile.interviewId = interviewId;
        tile.start = 0;
        tile.text = pieces[i];
        const double progress = double(i) / double(n);
        m_state->tell([&](TranscriptDelegate& d) { d.newTile(tile, progress); });
    }
    m_state->tell([](TranscriptDelegate& d) { d.finishTranscript(); });
}

bool exportAudioSpan(const QString& input, const QString& output, double startSeconds, double endSeconds)
{
    const double length = std::max(0.0, endSeconds - std::max(0.0, startSeconds));
    // Seeking on the input keeps a late span in a long interview cheap; FFmpeg decodes from the
    // seek point on, so the cut is exact to the sample.
    return runFFmpeg({QStringLiteral("-ss"), QString::number(std::max(0.0, startSeconds), 'f', 3),
                      QStringLiteral("-i"), input, QStringLiteral("-t"), QString::number(length, 'f', 3),
                      QStringLiteral("-vn"), QStringLiteral("-c:a"), QStringLiteral("aac"), output});
}

void Transcript::retranscribeSegment(const Interview& interview, qint64 start, qint64 end,
                                     std::function<void(const Content::SegmentResult&)> completion)
{
    const auto fail = [&completion](const QString& reason) {
        if (completion)
            completion(Content::SegmentResult::failure(reason));
    };
    if (!interview.audioData) {
        fail(QCoreApplication::translate("Transcript", "“%1” has no recording.").arg(interview.name));
        return;
    }
    State& state = *m_state;
    // Re-transcription follows the user's current model before the one the interview was made with.
    const QString modelName = prefs::modelName(*state.preferences).value_or(interview.model.value_or(QString()));
    const QString modelPath = QDir(modelsFolder()).filePath(modelName);
    const Language language = interview.language.value_or(
        languageFromCode(prefs::languageOrFallback(*state.preferences)).value_or(Language::fr));
    const SharedBytes audio = *interview.audioData;
    const QString name = interview.name;

    startWorker([modelPath, language, audio, name, start, end, completion = std::move(completion)](State& worker) {
        const auto report = [&completion](const QString& reason) {
            if (completion)
                completion(Content::SegmentResult::failure(reason));
        };
        if (const auto error = worker.loadModel(modelPath)) {
            qCWarning(lcTranscription).noquote() << whisperErrorDescription(*error);
            worker.tell([](TranscriptDelegate& d) { d.finishTranscript(); });
            report(whisperErrorDescription(*error));
            return;
        }
        const auto [spanStart, spanEnd] = retranscriptionSpan(start, end);
        // FFmpeg cuts nothing out of audio it cannot decode, or past the end of a recording cut
        // short, and says so only in its log: asked first, the reason can reach the user.
        const std::optional<double> duration = probeAudioDataDuration(audio);
        if (!duration) {
            report(QCoreApplication::translate("Transcript", "The recording of “%1” is damaged: it holds no sound that can be read.").arg(name));
            return;
        }
        if (*duration <= double(start) / 100) {
            report(QCoreApplication::translate("Transcript", "The recording of “%1” ends at %2 s, before this tile begins.")
                     .arg(name, QLocale().toString(*duration, 'f', 1)));
            return;
        }
        const TemporaryFileResult written = writeTemporaryFile(QStringLiteral("m4a"), audio.view());
        if (!written) {
            qCWarning(lcTranscription).noquote() << *written.error;
            worker.tell([](TranscriptDelegate& d) { d.finishTranscript(); });
            report(*written.error);
            return;
        }
        const QString in = written.path;
        const QString out = temporaryFilePath(QStringLiteral("m4a"));
        qCInfo(lcTranscription).noquote() << "TIMES" << spanStart << spanEnd;
        QFile::remove(out);
        const bool exported = exportAudioSpan(in, out, spanStart, spanEnd);
        if (exported)
            qCInfo(lcContent).noquote() << "exported at" << out;
        else
            qCWarning(lcContent).noquote() << "failed" << out;
        QFile::remove(in);

        QFile file(out);
        if (!exported || !file.open(QIODevice::ReadOnly)) {
            qCWarning(lcTranscription) << "NO DATA";
            QFile::remove(out);
            report(QCoreApplication::translate("Transcript", "The recording of “%1” could not be read at this tile.").arg(name));
            return;
        }
        const QByteArray span = file.readAll();
        file.close();
        QFile::remove(out);

        worker.tell([](TranscriptDelegate& d) { d.startTranscript(); });
        const SamplesResult heard = worker.recognise(SharedBytes(span), language);
        worker.tell([](TranscriptDelegate& d) { d.finishTranscript(); });
        if (heard.error) {
            report(QCoreApplication::translate("Transcript", "The recording of “%1” could not be read at this tile: %2").arg(name, *heard.error));
            return;
        }
        if (heard.samples.empty()) {
            report(QCoreApplication::translate("Transcript", "The recording of “%1” holds no sound at this tile.").arg(name));
            return;
        }
        const auto ctx = worker.currentContext();
        if (completion)
            completion(Content::SegmentResult(ctx ? ctx->transcriptionText() : QString()));
    });
}

} // namespace quorvel
