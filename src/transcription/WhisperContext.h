#pragma once

#include "document/Language.h"
#include "document/Tile.h"
#include "transcription/SerialExecutor.h"

#include <QString>

#include <memory>
#include <vector>

struct whisper_context;
struct whisper_state;

namespace quorvel {

enum class WhisperError { couldNotInitializeContext };
QString whisperErrorDescription(WhisperError error);

// One loaded speech model. Runs and text reads happen one at a time on the object's own worker;
// every segment becomes a Tile posted as "AddTile" from that worker as soon as it exists.
class WhisperContext {
public:
    using SegmentCallback = void (*)(whisper_context*, whisper_state*, int, void*);

    // Null when whisper.cpp cannot load the file (WhisperError::couldNotInitializeContext).
    static std::shared_ptr<WhisperContext> loadContext(const QString& modelPath);
    ~WhisperContext();
    WhisperContext(const WhisperContext&) = delete;
    WhisperContext& operator=(const WhisperContext&) = delete;

    // 16 kHz mono samples; waits for the run. Segments stay readable until the next run.
    void transcribeSamples(const std::vector<float>& samples, Language language);
    // The text of every segment of the last run, joined with no separator.
    QString transcriptionText();

    // whisper.cpp's own diagnostics (model loading, timings) go to the logging category
    // quorvel.engine, which is off by default; false drops them even when it is on.
    static void setEngineLogging(bool enabled);

    static void newSegmentCallback(whisper_context* context, whisper_state* state, int newSegments, void* userData);

    // Worker threads for a run on a machine with `processors` processors: one left for the
    // rest of the system, at least one, at most eight.
    static int threadCount(int processors);
    // The tile of one segment; t0 and t1 are in hundredths of a second, text as the engine gave it.
    static Tile segmentTile(qint64 t0, qint64 t1, const QString& text);

private:
    explicit WhisperContext(whisper_context* context);

    whisper_context* m_context;
    SegmentCallback m_callback;
    SerialExecutor m_executor;
};

} // namespace quorvel
