#include "transcription/MediaProbe.h"

#include "transcription/MemoryMedia.h"

#include <QFile>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace quorvel {

namespace {

// Duration of the best audio stream of an opened container, when a decoder for it exists.
std::optional<double> durationOf(AVFormatContext* format)
{
    if (avformat_find_stream_info(format, nullptr) < 0)
        return std::nullopt;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        return std::nullopt;
    const AVStream* stream = format->streams[index];
    if (!avcodec_find_decoder(stream->codecpar->codec_id))
        return std::nullopt;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    if (format->duration != AV_NOPTS_VALUE && format->duration >= 0)
        return double(format->duration) / AV_TIME_BASE;
    return std::nullopt;
}

} // namespace

namespace {

// Opens the file's container and reads what it says of its streams through `read`, or gives
// none when it cannot be opened.
template<typename T> std::optional<T> withOpenFile(const QString& path, std::optional<T> (*read)(AVFormatContext*))
{
    quietLibav();
    if (!QFile::exists(path))
        return std::nullopt;
    AVFormatContext* format = nullptr;
    const QByteArray encoded = QFile::encodeName(path);
    if (avformat_open_input(&format, encoded.constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    const std::optional<T> value = read(format);
    avformat_close_input(&format);
    return value;
}

std::optional<int> channelsOf(AVFormatContext* format)
{
    if (avformat_find_stream_info(format, nullptr) < 0)
        return std::nullopt;
    // FFmpeg's own pick among audio streams, when no -map says otherwise, is the one with the
    // most channels.
    std::optional<int> channels;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* codec = format->streams[i]->codecpar;
        if (codec->codec_type == AVMEDIA_TYPE_AUDIO)
            channels = std::max(channels.value_or(0), codec->ch_layout.nb_channels);
    }
    return channels;
}

} // namespace

std::optional<double> probeAudioDuration(const QString& path)
{
    return withOpenFile<double>(path, durationOf);
}

std::optional<int> probeAudioChannels(const QString& path)
{
    return withOpenFile<int>(path, channelsOf);
}

std::optional<double> probeAudioDataDuration(const SharedBytes& bytes)
{
    const MemoryMedia media(bytes);
    return media.format() ? durationOf(media.format()) : std::nullopt;
}

} // namespace quorvel
