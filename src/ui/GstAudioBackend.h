#pragma once

#include "workspace/AudioBackend.h"

#include <optional>

namespace quorvel {

// Players of interview audio on GStreamer: a playbin reading the stored bytes from memory, with
// a tempo filter so that other speeds keep the voice's pitch. Qt Multimedia's own player cannot
// be used for this: at rate 1.5 its pipeline plays a 1 kHz tone at 1.5 kHz.
class GstAudioBackend final : public AudioBackend {
public:
    GstAudioBackend();
    // False when GStreamer or its base elements are missing: no player can be made.
    static bool isAvailable();

    std::unique_ptr<AudioPlayer> createPlayer(const SharedBytes& audio) override;
    // Looked up on first use and again with each new player, so that a sound server started
    // later is found.
    bool hasAudioOutput() const override;

private:
    bool probeOutput() const;
    mutable std::optional<bool> m_output;
};

} // namespace quorvel
