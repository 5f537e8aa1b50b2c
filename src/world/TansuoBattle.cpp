/*
 * Builds the battle for one exploration step: enemies from the step, ground and level from the
 * exploration's row, and rewards asked of RewardManager on each call.
 */
#include "world/TansuoBattle.h"

#include "data/cities/CityManager.h"
#include "data/rewards/RewardManager.h"

namespace kelvarin {

BattleData TansuoBattle(BattleType battleType, int tansuoId, const TansuoItemData& step) {
    const TansuoData& tansuo = Cities().tansuoDatas[tansuoId];
    return {
        .battleType = battleType,
        .battleEnvType = tansuo.battleEnvType,
        .battleItemId = tansuoId,
        .armies = Cities().CreateBattleArmies(tansuo.battleLevel, step.armies),
        .battleRewardItemDatas = Rewards().GetTansuoRewardItemDatas(tansuo),
    };
}

}  // namespace kelvarin
