#include "ui/SpeakerColors.h"

#include <array>

namespace quorvel {

QColor speakerColor(qint64 speakerId)
{
    // Dark enough for white text, told apart also by readers with the common colour blindness:
    // blue and orange first, as most interviews have two voices.
    static constexpr std::array<QRgb, 8> palette = {
        0x1f5fae, 0xb8570f, 0x2e7d32, 0x8e3b9e, 0x00796b, 0xad1457, 0x5d6d1f, 0x4e5a65,
    };
    const qint64 n = qint64(palette.size());
    const qint64 slot = ((speakerId - 1) % n + n) % n;
    return QColor::fromRgb(palette.at(std::size_t(slot)));
}

} // namespace quorvel
