// convertToSamples: the stored audio decoded in this process, straight from where it lies.

#include "transcription/AudioPreparation.h"

#include "platform/Log.h"
#include "transcription/MemoryMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <memory>

namespace quorvel {

namespace {

constexpr int engineRate = 16000;

struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct ResamplerFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// Appends the resampler's output for `frame` (null: what it still holds) as samples in [-1, 1].
// The resampler writes 16-bit samples, as FFmpeg writes them in a PCM WAV, so the engine hears
// exactly what it would hear from FFmpeg's own 16 kHz conversion.
bool appendConverted(SwrContext* resampler, const AVFrame* frame, std::vector<qint16>& scratch,
                     std::vector<float>& samples)
{
    const int inCount = frame ? frame->nb_samples : 0;
    const int room = swr_get_out_samples(resampler, inCount);
    if (room < 0)
        return false;
    scratch.resize(size_t(std::max(room, 1)));
    auto* out = reinterpret_cast<uint8_t*>(scratch.data());
    const int n = swr_convert(resampler, &out, room, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                              inCount);
    if (n < 0)
        return false;
    for (int i = 0; i < n; ++i)
        samples.push_back(std::min(1.0f, std::max(-1.0f, float(scratch[size_t(i)]) / 32767.0f)));
    return true;
}

SamplesResult decodeSamples(MemoryMedia& media, const std::shared_ptr<FFmpegCancelToken>& cancel);

} // namespace

SamplesResult convertToSamples(const SharedBytes& audio, std::shared_ptr<FFmpegCancelToken> cancel)
{
    MemoryMedia media(audio);
    return decodeSamples(media, cancel);
}

namespace {

SamplesResult decodeSamples(MemoryMedia& media, const std::shared_ptr<FFmpegCancelToken>& cancel)
{
    const auto failure = [](const char* what) {
        qCWarning(lcTranscription) << "conv ERROR" << what;
        return SamplesResult{{}, QString::fromLatin1(what)};
    };
    AVFormatContext* format = media.format();
    if (!format || avformat_find_stream_info(format, nullptr) < 0)
        return failure("unreadable audio");
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (index < 0 || !codec)
        return failure("no audio stream");
    const AVStream* stream = format->streams[index];

    std::unique_ptr<AVCodecContext, CodecFree> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0
        || avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return failure("no decoder");
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&decoder->ch_layout, decoder->ch_layout.nb_channels);

    SwrContext* rawResampler = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO; // not const: FFmpeg 5 takes it by plain pointer
    if (swr_alloc_set_opts2(&rawResampler, &mono, AV_SAMPLE_FMT_S16, engineRate, &decoder->ch_layout,
                            decoder->sample_fmt, decoder->sample_rate, 0, nullptr)
        < 0)
        return failure("no resampler");
    std::unique_ptr<SwrContext, ResamplerFree> resampler(rawResampler);
    if (swr_init(resampler.get()) < 0)
        return failure("no resampler");

    std::vector<float> samples;
    // The whole run in one allocation: growing by doubling would, for a long interview, hold up
    // to three times the samples for a moment.
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        samples.reserve(size_t(double(format->duration) / AV_TIME_BASE * engineRate) + engineRate);
    std::vector<qint16> scratch;
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    if (!packet || !frame)
        return failure("out of memory");

    const auto drain = [&]() -> bool {
        for (;;) {
            const int r = avcodec_receive_frame(decoder.get(), frame.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            const bool ok = appendConverted(resampler.get(), frame.get(), scratch, samples);
            av_frame_unref(frame.get());
            if (!ok)
                return false;
        }
    };
    while (av_read_frame(format, packet.get()) >= 0) {
        if (cancel && cancel->isCancelled())
            return {{}, QStringLiteral("cancelled")};
        if (packet->stream_index == index) {
            // A damaged packet is skipped, as FFmpeg's own conversion skips it.
            if (avcodec_send_packet(decoder.get(), packet.get()) >= 0 && !drain()) {
                av_packet_unref(packet.get());
                return failure("decoding failed");
            }
        }
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(decoder.get(), nullptr);
    if (!drain() || !appendConverted(resampler.get(), nullptr, scratch, samples))
        return failure("decoding failed");
    qCInfo(lcTranscription) << "DATA audio found";
    return {std::move(samples), std::nullopt};
}

} // namespace

} // namespace quorvel
