#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace quorvel {

// How loud each side of a two-channel recording is, every 10 ms (the unit of a tile's times),
// measured on the recording as it came, before it was mixed down to the mono audio we keep.
// With one microphone per voice this tells who speaks: the transcription gives each new tile the
// speaker of the channel that is clearly louder over its span.
//
// Stored as two bytes per 10 ms, left then right: the mean power in half decibels above
// −120 dBFS (0 is silence or quieter, 255 is +7.5 dBFS). Two hours take 1.4 MB, a small part of
// the recording itself.
namespace channel_levels {

inline constexpr double frameSeconds = 0.01;
inline constexpr double silenceDb = -120.0;
// A tile is given to a channel only when it is at least this much louder there.
inline constexpr double defaultMarginDb = 3.0;

// From the mean power (linear, 1.0 is full scale) of each 10 ms frame: left, right, left, right…
QByteArray encode(const std::vector<float>& interleavedPower);

// Frames in the levels (a trailing odd byte is ignored).
qsizetype frameCount(const QByteArray& levels);

// 0 for the left channel, 1 for the right, or none: the span [start, end) in hundredths of a
// second lies outside the levels, holds no sound, or neither side is louder by the margin.
std::optional<int> louderChannel(const QByteArray& levels, qint64 start, qint64 end,
                                 double marginDb = defaultMarginDb);

} // namespace channel_levels

} // namespace quorvel
