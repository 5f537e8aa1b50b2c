#pragma once

#include "engine/scene/Component.h"

namespace kelvarin {

/// A bonus behind a rewarded video, as every window takes it: the video's reward only starts a wait of 0.1 s on the
/// owner, and the owner's own frame then sees the bonus due with `Take`. So a bonus never acts inside the video
/// service's callback, and a window that has closed meanwhile takes nothing. One video pays once, however often its
/// service says that it has paid.
class VideoReward {
public:
    /// Offers the video. `owner` is the component that waits, normally the one that holds this.
    void Ask(Component& owner);
    /// True once for each video that paid, 0.1 s after it did, while the owner is active.
    bool Take() { return std::exchange(_due, false); }

private:
    static Routine Delay(VideoReward* reward);

    bool _due = false;
    /// A video has been offered and has not paid yet.
    bool _asked = false;
};

}  // namespace kelvarin
