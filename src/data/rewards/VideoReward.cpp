#include "data/rewards/VideoReward.h"

#include "data/rewards/VantorManager.h"

namespace kelvarin {

void VideoReward::Ask(Component& owner) {
    _asked = true;
    Videos().ShowRewardAD([owner = Ref<Component>(&owner), this] {
        if (owner && std::exchange(_asked, false)) owner->StartRoutine(Delay(this));
    });
}

Routine VideoReward::Delay(VideoReward* reward) {
    co_await Seconds{0.1f};
    reward->_due = true;
}

}  // namespace kelvarin
