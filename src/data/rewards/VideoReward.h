#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kelvarin {

/// A bonus behind a rewarded video, as every window takes it: the video's reward only starts a wait of 0.1 s on the
/// owner, and the owner's own frame then sees the bonus due with `Take`. So a bonus never acts inside the video
/// service's callback, and a window that has closed meanwhile takes nothing.
///
/// One reward is on its way at a time: a reward that comes while another waits or is due is dropped, so that a reward
/// told twice, or a second tap before the first bonus was taken, never grants twice.
class VideoReward {
public:
    /// Offers the video. `owner` is the component that waits, normally the one that holds this.
    void Ask(Component& owner);
    /// True once for each reward, 0.1 s after it came, while the owner is active.
    bool Take() { return std::exchange(_due, false); }
    /// Forgets a bonus that is due, as when what it was for has been done another way.
    void Drop() { _due = false; }
    /// From a reward until its bonus is taken, or until the owner closed and lost it.
    bool Pending() const { return _due || *_waiting; }

private:
    static Routine Delay(VideoReward* reward, std::shared_ptr<bool> waiting);

    bool _due = false;
    /// Shared with the wait, which clears it however it ends, also when its owner is gone.
    std::shared_ptr<bool> _waiting = std::make_shared<bool>(false);
};

}  // namespace kelvarin
