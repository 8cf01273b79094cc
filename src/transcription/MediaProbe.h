#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorvel {

// What the audio player would tell about a file before playing it: its length in seconds, or
// none when it holds no audio stream that can be decoded. Synchronous, unlike the player.
std::optional<double> probeAudioDuration(const QString& path);
std::optional<double> probeAudioDataDuration(QByteArrayView bytes);

} // namespace quorvel
