#pragma once

#include "document/SharedBytes.h"

#include <QString>

#include <optional>

namespace quorvel {

// What the audio player would tell about a file before playing it: its length in seconds, or
// none when it holds no audio stream that can be decoded. Synchronous, unlike the player.
std::optional<double> probeAudioDuration(const QString& path);
// How many channels the audio stream FFmpeg would pick has, or none without one.
std::optional<int> probeAudioChannels(const QString& path);
// Reads only the container's header and index, not the whole recording.
std::optional<double> probeAudioDataDuration(const SharedBytes& bytes);

} // namespace quorvel
