#include "ui/GstAudioBackend.h"

#include "platform/Log.h"
#include "transcription/MediaProbe.h"
#include "ui/GstAudioPlayer.h"

#include <gst/gst.h>

#include <cstring>

namespace quorvel {

GstAudioBackend::GstAudioBackend() { isAvailable(); }

bool GstAudioBackend::isAvailable()
{
    static const bool available = [] {
        GError* error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error)) {
            qCWarning(lcUi).noquote() << "audio player: GStreamer does not start:"
                                      << (error ? QString::fromUtf8(error->message) : QString());
            g_clear_error(&error);
            return false;
        }
        for (const char* name : {"playbin", "appsrc", "decodebin"}) {
            GstElementFactory* factory = gst_element_factory_find(name);
            if (!factory) {
                qCWarning(lcUi) << "audio player: the GStreamer element" << name << "is missing";
                return false;
            }
            gst_object_unref(factory);
        }
        return true;
    }();
    return available;
}

std::unique_ptr<AudioPlayer> GstAudioBackend::createPlayer(const SharedBytes& audio)
{
    if (!isAvailable())
        return nullptr;
    // Decodable or not is known here, before the current player is given up; and the slider
    // needs the length at once, which the pipeline only finds out later.
    const std::optional<double> duration = probeAudioDataDuration(audio);
    if (!duration)
        return nullptr;
    m_output = probeOutput();
    auto player = std::make_unique<GstAudioPlayer>(audio, *duration, *m_output);
    if (!player->isValid())
        return nullptr;
    return player;
}

bool GstAudioBackend::hasAudioOutput() const
{
    if (!m_output)
        m_output = probeOutput();
    return *m_output;
}

bool GstAudioBackend::probeOutput() const
{
    if (!isAvailable())
        return false;
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (!sink)
        return false;
    bool found = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    if (found) {
        // With no sink that opens, the automatic sink settles for a fake one.
        GstIterator* children = gst_bin_iterate_elements(GST_BIN(sink));
        GValue child = G_VALUE_INIT;
        if (gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
            auto* element = GST_ELEMENT(g_value_get_object(&child));
            GstElementFactory* factory = gst_element_get_factory(element);
            if (factory && std::strcmp(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "fakesink") == 0)
                found = false;
            g_value_unset(&child);
        }
        gst_iterator_free(children);
    }
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return found;
}

} // namespace quorvel
