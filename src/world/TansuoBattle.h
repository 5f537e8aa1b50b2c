#pragma once

#include "data/cities/BattleData.h"
#include "data/cities/CityData.h"

namespace kelvarin {

/// A fight at one step of an exploration, as exploring and idling start it: the step's enemies at the exploration's
/// level, and rewards drawn anew.
BattleData TansuoBattle(BattleType battleType, int tansuoId, const TansuoItemData& step);

}  // namespace kelvarin
