#include "document/ChannelLevels.h"

#include <algorithm>
#include <cmath>

namespace quorvel::channel_levels {

namespace {

quint8 quantise(float power)
{
    // A resampled power can dip just under zero where the sound stops; that is silence too.
    if (!(power > 0.0f))
        return 0;
    const double db = 10.0 * std::log10(double(power));
    return quint8(std::clamp(std::lround((db - silenceDb) * 2.0), 0L, 255L));
}

double power(quint8 level)
{
    return level == 0 ? 0.0 : std::pow(10.0, (silenceDb + level / 2.0) / 10.0);
}

} // namespace

QByteArray encode(const std::vector<float>& interleavedPower)
{
    QByteArray levels;
    levels.resize(qsizetype(interleavedPower.size() / 2 * 2));
    for (qsizetype i = 0; i < levels.size(); ++i)
        levels[i] = char(quantise(interleavedPower[size_t(i)]));
    return levels;
}

qsizetype frameCount(const QByteArray& levels)
{
    return levels.size() / 2;
}

std::optional<int> louderChannel(const QByteArray& levels, qint64 start, qint64 end, double marginDb)
{
    const qint64 frames = frameCount(levels);
    const qint64 first = std::max<qint64>(start, 0);
    const qint64 last = std::min<qint64>(end, frames);
    if (first >= last)
        return std::nullopt;
    double left = 0;
    double right = 0;
    for (qint64 frame = first; frame < last; ++frame) {
        left += power(quint8(levels[2 * frame]));
        right += power(quint8(levels[2 * frame + 1]));
    }
    if (left <= 0 && right <= 0)
        return std::nullopt;
    // A silent side against a sounding one is as clear as it gets.
    if (right <= 0)
        return 0;
    if (left <= 0)
        return 1;
    const double difference = 10.0 * std::log10(left / right);
    if (difference >= marginDb)
        return 0;
    if (difference <= -marginDb)
        return 1;
    return std::nullopt;
}

} // namespace quorvel::channel_levels
