/*
 * Turns an earned video into a short wait on the owner, after which the bonus is due.
 */
#include "data/rewards/VideoReward.h"

#include "data/rewards/VantorManager.h"

namespace kelvarin {

namespace {

/// Clears the flag when the wait ends, done or cut short.
struct Waiting {
    std::shared_ptr<bool> flag;
    explicit Waiting(std::shared_ptr<bool> waiting) : flag(std::move(waiting)) { *flag = true; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() { *flag = false; }
};

}  // namespace

void VideoReward::Ask(Component& owner) {
    Videos().ShowRewardAD([owner = Ref<Component>(&owner), this] {
        // The owner is tested first: it normally holds this object, so `Pending` must not be asked
        // once it is gone.
        if (!owner || Pending()) return;
        owner->StartRoutine(Delay(this, _waiting));
    });
}

Routine VideoReward::Delay(VideoReward* reward, std::shared_ptr<bool> waiting) {
    const Waiting wait(std::move(waiting));
    co_await Seconds{0.1f};
    // Set while `wait` still lives, so `Pending` shows no gap between waiting and due.
    reward->_due = true;
}

}  // namespace kelvarin
