#include "data/rewards/VideoReward.h"

#include "data/rewards/VantorManager.h"

namespace kelvarin {

void VideoReward::Ask(Component& owner) {
    Videos().ShowRewardAD([owner = Ref<Component>(&owner), this] {
        if (owner) owner->StartRoutine(Delay(this));
    });
}

Routine VideoReward::Delay(VideoReward* reward) {
    co_await Seconds{0.1f};
    reward->_due = true;
}

}  // namespace kelvarin
