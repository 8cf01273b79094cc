#pragma once

#include "document/Content.h"
#include "document/Interview.h"
#include "transcription/WhisperContext.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quorvel {

class Preferences;
class TranscriptDelegate;

// The transcription job: an interview's audio into tiles (local engine or the cloud service), a
// Word document into one tile per paragraph, one tile's span transcribed again. It never changes
// the project; the delegate receives the tiles.
//
// Threads: transcribeInterview and importWordText are called on the main thread. A local run
// calls startTranscript and finishTranscript from a worker and newTile from the engine's worker.
// Background work holds the job's state, not the job, so a job may be let go while it runs:
// from then on its delegate hears nothing more (a retranscription still calls its completion).
class Transcript {
public:
    explicit Transcript(Preferences& preferences);
    Transcript();
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    void setDelegate(TranscriptDelegate* delegate);
    TranscriptDelegate* delegate() const;
    // Length of the audio being transcribed, in hundredths of a second; 0 when unknown.
    double totalTime() const;
    std::shared_ptr<WhisperContext> whisperContext() const;

    void transcribeInterview(const Interview& interview);
    void importWordText(QByteArrayView docx, qint64 interviewId);
    // Transcribes the audio from start - 0.5 s to end + 0.5 s (hundredths of a second) again.
    // The completion gets the new text on a worker thread, or the reason there is none (no
    // model, audio that does not decode, a recording that ends before the span).
    void retranscribeSegment(const Interview& interview, qint64 start, qint64 end,
                             std::function<void(const Content::SegmentResult& result)> completion);
    // Stops the run of transcribeInterview under way: locally the conversion or the engine ends
    // within a second; a cloud transcription's request is abandoned. The tiles already delivered
    // stay delivered, and the job ends with finishTranscript as usual, never cancelTranscript.
    // Callable from any thread. False when there was no run to stop.
    bool cancel();
    std::optional<WhisperError> loadModel(const QString& modelPath);
    // A segment of this job's own run: the delegate gets it with its progress. The engine calls
    // it for the runs this job starts, and no other job hears of them.
    void methodOfReceivedNotification(const Tile& tile);
    // Blocks until every background task of this job has ended, completions and delegate calls
    // included (a headless caller must not exit under a running task).
    void waitUntilIdle();

    // What Content::retranscribeTiles takes: each call makes a fresh job without an observer,
    // lets it go at once, and leaves the rest to the job's background task.
    static Content::SegmentTranscriber segmentTranscriber(Preferences& preferences);

    // The folder "models" in the user's documents folder.
    static QString modelsFolder();
    // The span that retranscribeSegment exports, in seconds; it never starts before 0.
    static std::pair<double, double> retranscriptionSpan(qint64 start, qint64 end);

    struct State;

private:
    struct Workers;
    void startWorker(std::function<void(State&)> work);

    std::shared_ptr<State> m_state;
    std::shared_ptr<Workers> m_workers;
};

// Writes the time range [startSeconds, endSeconds) of an audio file as an AAC m4a file.
bool exportAudioSpan(const QString& input, const QString& output, double startSeconds, double endSeconds);

} // namespace quorvel
