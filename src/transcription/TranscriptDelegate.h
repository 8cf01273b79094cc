#pragma once

#include "document/Interview.h"
#include "document/Tile.h"

#include <QList>

namespace quorvel {

// The observer of a transcription job. Calls may come from worker threads (see Transcript); an
// implementation moves user-interface and Content work to the main thread itself, with queued
// calls: a call that waits for the main thread could wait for a main thread that is letting the
// job go, which waits for the call to end.
class TranscriptDelegate {
public:
    virtual ~TranscriptDelegate() = default;
    virtual void startTranscript() = 0;
    // One tile, in transcript order; progress runs from 0 to 1.
    virtual void newTile(const Tile& tile, double progress) = 0;
    // The speakers a transcription names beyond those of the interview it fills (the newest
    // one), in their order: they join that interview before the first tile that names one
    // arrives. At most once per transcription, and only when it tells the voices apart.
    virtual void newSpeakers(const QList<Speaker>& speakers) = 0;
    virtual void finishTranscript() = 0;
    // The transcription is abandoned: the interview it was for must go.
    virtual void cancelTranscript() = 0;
};

} // namespace quorvel
