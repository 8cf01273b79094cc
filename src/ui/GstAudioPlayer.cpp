#include "ui/GstAudioPlayer.h"

#include "platform/Log.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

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
// What one request of the source gets when it names no size, and the most it gets at all.
constexpr guint chunkSize = 64 * 1024;
constexpr qint64 largestChunk = 1024 * 1024;

// Each request reads its own range of the stored bytes into a buffer of its own, so that a
// recording that lies in the project file is read as it is played and never held whole. A range
// that cannot be read (the file was cut short or replaced since the player was made) ends the
// stream with an error, which reaches the user.
void needData(GstAppSrc* source, guint length, gpointer data)
{
    auto* feed = static_cast<Feed*>(data);
    const qint64 offset = feed->offset.load();
    const qint64 size = feed->bytes.size();
    if (offset >= size) {
        gst_app_src_end_of_stream(source);
        return;
    }
    const qint64 wanted = length > 0 && length != guint(-1) ? std::max(length, chunkSize) : chunkSize;
    const qint64 n = std::min({size - offset, wanted, largestChunk});
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, gsize(n), nullptr);
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        if (buffer)
            gst_buffer_unref(buffer);
        GST_ELEMENT_ERROR(source, RESOURCE, NO_SPACE_LEFT, ("no memory for the recording"), (nullptr));
        gst_app_src_end_of_stream(source);
        return;
    }
    QString error;
    const qint64 got = feed->bytes.read(offset, reinterpret_cast<char*>(map.data), n, &error);
    gst_buffer_unmap(buffer, &map);
    if (got != n) {
        gst_buffer_unref(buffer);
        qCWarning(lcUi).noquote() << "audio player: the recording cannot be read at" << offset << ":" << error;
        GST_ELEMENT_ERROR(source, RESOURCE, READ, ("the recording cannot be read"), (nullptr));
        gst_app_src_end_of_stream(source);
        return;
    }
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
            case GST_MESSAGE_ERROR:
            case GST_MESSAGE_WARNING: {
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
    if (!m_pipeline)
        return;
    // Errors come from whichever element met them (the source, a decoder, the sink); the state
    // of the whole is the pipeline's own word alone.
    const bool fromPipeline = GST_MESSAGE_SRC(message) == GST_OBJECT(m_pipeline);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
        if (fromPipeline)
            landed();
        break;
    case GST_MESSAGE_EOS:
        if (fromPipeline)
            reachedEnd();
        break;
    case GST_MESSAGE_ERROR:
    case GST_MESSAGE_WARNING: {
        GError* error = nullptr;
        gchar* details = nullptr;
        const bool isError = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
        if (isError)
            gst_message_parse_error(message, &error, &details);
        else
            gst_message_parse_warning(message, &error, &details);
        const QString reason = error ? QString::fromUtf8(error->message) : QString();
        qCWarning(lcUi).noquote() << "audio player:" << (isError ? "error" : "warning") << "from"
                                  << QString::fromUtf8(GST_OBJECT_NAME(GST_MESSAGE_SRC(message))) << ":" << reason
                                  << (details ? QString::fromUtf8(details) : QString());
        g_clear_error(&error);
        g_free(details);
        if (isError)
            fail(reason);
        break;
    }
    default:
        break;
    }
}

void GstAudioPlayer::landed()
{
    switch (m_state) {
    case State::Settling:
        m_state = State::Paused;
        break;
    case State::SettlingToPlay:
        m_state = State::Playing;
        gst_element_set_state(m_pipeline, GST_STATE_PLAYING);
        break;
    case State::Resettling:
        seekTo(m_position, false); // another ASYNC_DONE follows
        break;
    case State::ResettlingToPlay:
        seekTo(m_position, true);
        break;
    case State::Paused:
    case State::Playing:
        // A state change of the pipeline's own (a sink that lost its preroll) settled: it goes on
        // doing what the user asked for.
        gst_element_set_state(m_pipeline, m_state == State::Playing ? GST_STATE_PLAYING : GST_STATE_PAUSED);
        break;
    case State::Ended:
    case State::Failed:
        break;
    }
}

void GstAudioPlayer::reachedEnd()
{
    if (m_state == State::Failed)
        return; // the source ends its stream after an error too
    m_state = State::Ended;
    m_position = m_duration;
    gst_element_set_state(m_pipeline, GST_STATE_PAUSED);
    notifyFinished();
}

void GstAudioPlayer::fail(const QString& reason)
{
    if (m_state == State::Failed)
        return; // one error is reported once, however many elements repeat it
    m_state = State::Failed;
    // The streaming threads stop here: nothing reads the bytes any more.
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    notifyFailed(reason);
}

void GstAudioPlayer::seekTo(double seconds, bool thenPlay)
{
    m_position = seconds;
    const bool sent = gst_element_seek(m_pipeline, m_rate, GST_FORMAT_TIME,
                                       GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), GST_SEEK_TYPE_SET,
                                       gint64(seconds * GST_SECOND), GST_SEEK_TYPE_NONE, -1);
    if (sent) {
        m_state = thenPlay ? State::SettlingToPlay : State::Settling;
        return;
    }
    // The pipeline stays where it was, prerolled: what the user asked for goes on from there.
    qCWarning(lcUi, "audio player: seek refused");
    m_state = thenPlay ? State::Playing : State::Paused;
    gst_element_set_state(m_pipeline, thenPlay ? GST_STATE_PLAYING : GST_STATE_PAUSED);
}

bool GstAudioPlayer::isPlaying() const
{
    return m_state == State::Playing || m_state == State::SettlingToPlay || m_state == State::ResettlingToPlay;
}

double GstAudioPlayer::currentTime() const
{
    if (!m_pipeline || !isPrepared())
        return m_position;
    gint64 position = 0;
    if (gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &position) && position >= 0)
        m_position = std::clamp(double(position) / GST_SECOND, 0.0, m_duration);
    return m_position;
}

void GstAudioPlayer::setCurrentTime(double seconds)
{
    if (!m_pipeline || m_state == State::Failed)
        return;
    const double to = std::clamp(seconds, 0.0, m_duration);
    switch (m_state) {
    case State::Settling:
    case State::Resettling:
        // One seek at a time; the last position asked for wins.
        m_position = to;
        m_state = State::Resettling;
        break;
    case State::SettlingToPlay:
    case State::ResettlingToPlay:
        m_position = to;
        m_state = State::ResettlingToPlay;
        break;
    case State::Paused:
    case State::Ended:
        seekTo(to, false);
        break;
    case State::Playing:
        seekTo(to, true);
        break;
    case State::Failed:
        break;
    }
}

void GstAudioPlayer::play()
{
    if (!m_pipeline)
        return;
    switch (m_state) {
    case State::Settling:
        m_state = State::SettlingToPlay; // played once prerolled
        break;
    case State::Resettling:
        m_state = State::ResettlingToPlay;
        break;
    case State::Paused:
        m_state = State::Playing;
        gst_element_set_state(m_pipeline, GST_STATE_PLAYING);
        break;
    case State::Ended:
        seekTo(0, true); // after the end, playing starts again from the beginning
        break;
    case State::SettlingToPlay:
    case State::ResettlingToPlay:
    case State::Playing:
    case State::Failed:
        break;
    }
}

void GstAudioPlayer::pause()
{
    if (!m_pipeline)
        return;
    switch (m_state) {
    case State::SettlingToPlay:
        m_state = State::Settling;
        break;
    case State::ResettlingToPlay:
        m_state = State::Resettling;
        break;
    case State::Playing:
        // Keep the position where it stopped, not where the next query would find it.
        m_position = currentTime();
        m_state = State::Paused;
        break;
    case State::Settling:
    case State::Resettling:
    case State::Paused:
    case State::Ended:
    case State::Failed:
        return;
    }
    // A seek asked for while playing flushes a pipeline that is still playing.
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
