#pragma once

#include "document/Interview.h"

#include <functional>

namespace quorvel {

class TranscriptDelegate;

// The cloud service that takes interviews whose model is "GladIA.bin". It reports through the
// delegate on the main thread, ending with finishTranscript or cancelTranscript.
class CloudTranscriber {
public:
    // Stops one transcription at the user's request: what is under way with the service is
    // abandoned, its temporary files go, and the transcription ends with finishTranscript, never
    // cancelTranscript, so the interview and its audio stay. Callable from any thread; nothing
    // happens once the transcription has ended.
    using Stop = std::function<void()>;

    virtual ~CloudTranscriber() = default;
    virtual Stop transcribe(const Interview& interview, TranscriptDelegate* delegate) = 0;

    // The installed service, or null when none is; installing does not pass ownership.
    static CloudTranscriber* installed();
    static void install(CloudTranscriber* transcriber);
};

// The model name that selects the cloud service instead of a model file.
inline constexpr char16_t cloudModelName[] = u"GladIA.bin";

} // namespace quorvel
