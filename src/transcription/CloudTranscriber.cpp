/*
 * Holds one process-wide CloudTranscriber pointer in an atomic, so install and installed work from
 * any thread.
 */
#include "transcription/CloudTranscriber.h"

#include <atomic>

namespace quorvel {

namespace {
std::atomic<CloudTranscriber*> g_installed{nullptr};
}

CloudTranscriber* CloudTranscriber::installed()
{
    return g_installed.load();
}

void CloudTranscriber::install(CloudTranscriber* transcriber)
{
    g_installed.store(transcriber);
}

} // namespace quorvel
