#pragma once

#include <string>

#include "data/player/Resource.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// Gathering: what the buildings bring in, tick by tick, while the game runs.
class CaijiManager : public Singleton<CaijiManager> {
public:
    /// Once a frame. It runs at most one tick; a long frame leaves the rest to those after it.
    void Update();
    /// The same for a frame of that many seconds.
    void Update(float seconds);

    /// What one tick brings.
    ResourceConsume GetCaijiResource() const;
    /// The countdown to the next tick, "00：04".
    std::string GetResidueTime() const;
    bool IsEmpty(const ResourceConsume& bundle) const { return bundle == ResourceConsume{}; }

private:
    float _currentTime = 0;
};

inline CaijiManager& Caiji() {
    return CaijiManager::Instance();
}

}  // namespace kelvarin
