#include "ui/GstAudioPlayer.h"

#include "platform/Log.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>

namespace quorvel {

// What the pipeline's own threads share with the player: the bytes as its source reads them,
// and what the tempo filter still holds from before the last flush.
struct GstFeedHolder {
    SharedBytes bytes;
    std::atomic<qint64> offset{0};
    // Set by a flush; the buffers after it are looked at on the streaming thread alone.
    std::atomic<bool> tempoFlushed{false};
    GstClockTime tempoDropped = 0;
};

namespace {

using Feed = GstFeedHolder;

// playbin's flags: audio only, with its own volume.
constexpr int playAudio = 0x2;
constexpr int playSoftVolume = 0x10;
// What one request of the source gets when it names no size.
constexpr guint chunkSize = 64 * 1024;


void needData(GstAppSrc* source, guint length, gpointer data)
{
    auto* feed = static_cast<Feed*>(data);
    const qint64 offset = feed->offset.load();
    const qint64 size = feed->bytes.size();
    if (offset >= size) {
        gst_app_src_end_of_stream(source);
        return;
    }
    const qint64 n = std::min<qint64>(size - offset, length > 0 && length != guint(-1) ? std::max(length, chunkSize) : chunkSize);
    // The buffer points into the stored bytes and keeps them alive: no copy of the audio.
    auto* keep = new SharedBytes(feed->bytes);
    GstBuffer* buffer = gst_buffer_new_wrapped_full(
        GST_MEMORY_FLAG_READONLY, const_cast<char*>(keep->data()), gsize(keep->size()), gsize(offset), gsize(n), keep,
        [](gpointer p) { delete static_cast<SharedBytes*>(p); });
    GST_BUFFER_OFFSET(buffer) = guint64(offset);
    feed->offset = offset + n;
    gst_app_src_push_buffer(source, buffer);
}

gboolean seekData(GstAppSrc*, guint64 offset, gpointer data)
{
    auto* feed = static_cast<Feed*>(data);
    if (qint64(offset) > feed->bytes.size())
        return FALSE;
    feed->offset = qint64(offset);
    return TRUE;
}

void setupSource(GstElement*, GstElement* source, gpointer data)
{
    auto* feed = static_cast<Feed*>(data);
    if (!GST_IS_APP_SRC(source))
        return;
    GstAppSrc* app = GST_APP_SRC(source);
    gst_app_src_set_stream_type(app, GST_APP_STREAM_TYPE_RANDOM_ACCESS);
    gst_app_src_set_size(app, gint64(feed->bytes.size()));
    GstAppSrcCallbacks callbacks{};
    callbacks.need_data = needData;
    callbacks.seek_data = seekData;
    gst_app_src_set_callbacks(app, &callbacks, feed, nullptr);
}

// scaletempo keeps the audio it had queued, and the overlap it blends the next stride with,
// across a flush: the first strides after a seek would mix in some 20 to 100 ms of where the
// player was before (heard as a click at 1.5×). At normal speed it passes the audio through
// and holds nothing. So after each flush, at other speeds, the strides that may hold old audio
// are dropped: the queue holds at most search + stride + overlap of input, each stride of output
// moves stride × rate into it, and one stride more for the overlap it blends in.
GstPadProbeReturn dropStaleTempoOutput(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    auto* feed = static_cast<Feed*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_FLUSH) {
        if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_FLUSH_STOP) {
            feed->tempoDropped = 0;
            feed->tempoFlushed = true;
        }
        return GST_PAD_PROBE_OK;
    }
    if (!feed->tempoFlushed || !(GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER))
        return GST_PAD_PROBE_OK;
    gdouble rate = 1.0, overlap = 0.2;
    guint stride = 30, search = 14;
    if (GstElement* tempo = gst_pad_get_parent_element(pad)) {
        g_object_get(tempo, "rate", &rate, "stride", &stride, "overlap", &overlap, "search", &search, nullptr);
        gst_object_unref(tempo);
    }
    if (rate <= 0 || std::abs(rate - 1.0) < 1e-9 || stride == 0) {
        feed->tempoFlushed = false;
        return GST_PAD_PROBE_OK;
    }
    const double queuedMs = search + stride * (1.0 + overlap);
    const double strides = std::ceil(queuedMs / (stride * rate)) + 1;
    const auto stale = GstClockTime(strides * stride * GST_MSECOND);
    if (feed->tempoDropped >= stale) {
        feed->tempoFlushed = false;
        return GST_PAD_PROBE_OK;
    }
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    feed->tempoDropped += GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : stride * GST_MSECOND;
    return GST_PAD_PROBE_DROP;
}

// Converters around the tempo element, which reads only some sample formats.
GstElement* makeTempoFilter(Feed* feed)
{
    GError* error = nullptr;
    GstElement* bin = gst_parse_bin_from_description(
        "audioconvert ! scaletempo name=tempo ! audioconvert ! audioresample", TRUE, &error);
    if (!bin) {
        qCWarning(lcUi).noquote() << "audio player: no tempo filter, other speeds change the pitch:"
                                  << (error ? QString::fromUtf8(error->message) : QString());
        g_clear_error(&error);
        return nullptr;
    }
    if (GstElement* tempo = gst_bin_get_by_name(GST_BIN(bin), "tempo")) {
        if (GstPad* out = gst_element_get_static_pad(tempo, "src")) {
            gst_pad_add_probe(out, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_FLUSH),
                              dropStaleTempoOutput, feed, nullptr);
            gst_object_unref(out);
        }
        gst_object_unref(tempo);
    }
    return bin;
}

} // namespace

GstAudioPlayer::GstAudioPlayer(const SharedBytes& audio, double duration, bool withOutput)
    : m_audio(audio)
    , m_duration(duration)
{
    GstElement* pipeline = gst_element_factory_make("playbin", nullptr);
    if (!pipeline)
        return;
    m_feed = std::make_unique<GstFeedHolder>();
    m_feed->bytes = audio;
    g_object_set(pipeline, "uri", "appsrc://", "flags", playAudio | playSoftVolume, nullptr);
    g_signal_connect(pipeline, "source-setup", G_CALLBACK(setupSource), m_feed.get());
    if (GstElement* tempo = makeTempoFilter(m_feed.get()))
        g_object_set(pipeline, "audio-filter", tempo, nullptr);
    if (!withOutput) {
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        if (sink) {
            g_object_set(sink, "sync", TRUE, nullptr);
            g_object_set(pipeline, "audio-sink", sink, nullptr);
        }
    }

    GstBus* bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(
        bus,
        [](GstBus*, GstMessage* message, gpointer data) -> GstBusSyncReply {
            auto* self = static_cast<GstAudioPlayer*>(data);
            switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_ASYNC_DONE:
            case GST_MESSAGE_EOS:
            case GST_MESSAGE_ERROR: {
                // Handled on the main thread; the message goes with the call if the player is gone.
                std::shared_ptr<GstMessage> held(gst_message_ref(message), gst_message_unref);
                QMetaObject::invokeMethod(self, [self, held] { self->handleMessage(held.get()); }, Qt::QueuedConnection);
                break;
            }
            default:
                break;
            }
            return GST_BUS_DROP;
        },
        this, nullptr);
    gst_object_unref(bus);

    m_pipeline = pipeline;
    if (gst_element_set_state(m_pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        qCWarning(lcUi, "audio player: the pipeline does not start");
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
        m_pipeline = nullptr;
    }
}

GstAudioPlayer::~GstAudioPlayer()
{
    if (!m_pipeline)
        return;
    // Stops the streaming threads before the bytes they read go away.
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    GstBus* bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(m_pipeline);
}

void GstAudioPlayer::handleMessage(GstMessage* message)
{
    if (!m_pipeline || GST_MESSAGE_SRC(message) != GST_OBJECT(m_pipeline))
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
        m_prerolled = true;
        m_seeking = false;
        if (m_pendingSeek) {
            const double to = *std::exchange(m_pendingSeek, std::nullopt);
            applySeek(to); // another ASYNC_DONE follows
            return;
        }
        applyPlaying();
        break;
    case GST_MESSAGE_EOS:
        m_playing = false;
        m_atEnd = true;
        m_position = m_duration;
        gst_element_set_state(m_pipeline, GST_STATE_PAUSED);
        notifyFinished();
        break;
    case GST_MESSAGE_ERROR: {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        qCWarning(lcUi).noquote() << "audio player:" << (error ? QString::fromUtf8(error->message) : QString());
        g_clear_error(&error);
        m_playing = false;
        m_seeking = false;
        break;
    }
    default:
        break;
    }
}

double GstAudioPlayer::currentTime() const
{
    if (!m_pipeline || !m_prerolled || m_seeking || m_pendingSeek || m_atEnd)
        return m_position;
    gint64 position = 0;
    if (gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &position) && position >= 0)
        m_position = std::clamp(double(position) / GST_SECOND, 0.0, m_duration);
    return m_position;
}

void GstAudioPlayer::setCurrentTime(double seconds)
{
    const double to = std::clamp(seconds, 0.0, m_duration);
    m_position = to;
    m_atEnd = false;
    if (!m_prerolled || m_seeking)
        m_pendingSeek = to; // one seek at a time; the last one asked for wins
    else
        applySeek(to);
}

void GstAudioPlayer::applySeek(double seconds)
{
    if (!m_pipeline)
        return;
    m_position = seconds;
    m_seeking = gst_element_seek(m_pipeline, m_rate, GST_FORMAT_TIME, GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                 GST_SEEK_TYPE_SET, gint64(seconds * GST_SECOND), GST_SEEK_TYPE_NONE, -1);
    if (!m_seeking)
        qCWarning(lcUi, "audio player: seek refused");
}

void GstAudioPlayer::applyPlaying()
{
    if (m_pipeline && m_prerolled)
        gst_element_set_state(m_pipeline, m_playing ? GST_STATE_PLAYING : GST_STATE_PAUSED);
}

void GstAudioPlayer::play()
{
    if (!m_pipeline)
        return;
    if (m_atEnd)
        setCurrentTime(0); // after the end, playing starts again from the beginning
    m_playing = true;
    applyPlaying();
}

void GstAudioPlayer::pause()
{
    if (!m_pipeline)
        return;
    // Keep the position where it stopped, not where the next query would find it.
    m_position = currentTime();
    m_playing = false;
    gst_element_set_state(m_pipeline, GST_STATE_PAUSED);
}

void GstAudioPlayer::setVolume(double volume)
{
    if (m_pipeline)
        g_object_set(m_pipeline, "volume", std::clamp(volume, 0.0, 1.0), nullptr);
}

void GstAudioPlayer::setRate(double rate)
{
    if (rate <= 0 || rate == m_rate)
        return;
    m_rate = rate;
    // The rate travels with a seek to where the player is.
    setCurrentTime(currentTime());
}

} // namespace quorvel
