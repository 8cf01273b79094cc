#include "transcription/MediaProbe.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {

struct MemoryReader {
    QByteArrayView bytes;
    qint64 position = 0;
};

int readMemory(void* opaque, uint8_t* buffer, int size)
{
    auto* r = static_cast<MemoryReader*>(opaque);
    const qint64 left = r->bytes.size() - r->position;
    if (left <= 0)
        return AVERROR_EOF;
    const int n = int(std::min<qint64>(left, size));
    std::memcpy(buffer, r->bytes.data() + r->position, size_t(n));
    r->position += n;
    return n;
}

int64_t seekMemory(void* opaque, int64_t offset, int whence)
{
    auto* r = static_cast<MemoryReader*>(opaque);
    if (whence == AVSEEK_SIZE)
        return r->bytes.size();
    qint64 target = offset;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: target = r->position + offset; break;
    case SEEK_END: target = r->bytes.size() + offset; break;
    default: return -1;
    }
    if (target < 0 || target > r->bytes.size())
        return -1;
    r->position = target;
    return target;
}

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

// libav reports every unreadable file on stderr; our callers say what matters themselves.
static void quietLibav()
{
    static const bool once = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)once;
}

std::optional<double> probeAudioDuration(const QString& path)
{
    quietLibav();
    if (!QFile::exists(path))
        return std::nullopt;
    AVFormatContext* format = nullptr;
    const QByteArray encoded = QFile::encodeName(path);
    if (avformat_open_input(&format, encoded.constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    const auto duration = durationOf(format);
    avformat_close_input(&format);
    return duration;
}

std::optional<double> probeAudioDataDuration(QByteArrayView bytes)
{
    quietLibav();
    if (bytes.isEmpty())
        return std::nullopt;
    MemoryReader reader{bytes, 0};
    constexpr int bufferSize = 64 * 1024;
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    if (!buffer)
        return std::nullopt;
    AVIOContext* io = avio_alloc_context(buffer, bufferSize, 0, &reader, readMemory, nullptr, seekMemory);
    if (!io) {
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* format = avformat_alloc_context();
    std::optional<double> duration;
    if (format) {
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (avformat_open_input(&format, nullptr, nullptr, nullptr) >= 0) {
            duration = durationOf(format);
            avformat_close_input(&format);
        } // on failure avformat_open_input frees the context itself
    }
    av_freep(&io->buffer);
    avio_context_free(&io);
    return duration;
}

} // namespace quorvel
