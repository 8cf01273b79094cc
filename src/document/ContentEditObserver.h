#pragma once

namespace quorvel {

// Told, on the main thread, that a Content's project may have changed, by whatever operation:
// those that notify the tile observers, those that tell nobody (transcribed tiles, interviews,
// the editor's fields), and wholesale replacements. It says nothing of what changed: whoever
// needs that compares versions (the edit journal does, a moment later, once for a burst).
class ContentEditObserver {
public:
    virtual ~ContentEditObserver() = default;
    virtual void projectMayHaveChanged() = 0;
};

} // namespace quorvel
