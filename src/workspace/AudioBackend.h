#pragma once

#include "document/SharedBytes.h"
#include "workspace/AudioPlayer.h"

#include <memory>

namespace quorvel {

// Makes players of interview audio. The window installs the real one (Qt Multimedia, in the ui
// layer); tests install a fake.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A player over the bytes, positioned at 0 and paused; none when the bytes hold no audio that
    // can be decoded. Decided before returning, so a failure can keep the previous player. The
    // player may keep the bytes (a shared slice, not a copy) for as long as it lives.
    virtual std::unique_ptr<AudioPlayer> createPlayer(const SharedBytes& audio) = 0;
    // False when the machine has no audio output at all: players then stay silent.
    virtual bool hasAudioOutput() const = 0;
};

} // namespace quorvel
