#pragma once

#include <memory>
#include <queue>
#include <variant>

#include "data/items/ItemData.h"
#include "data/roles/Role.h"
#include "engine/core/Service.h"

namespace kelvarin {

enum class RewardType { 英雄, 装备, 物品, 广免, 技能, 玩家经验, 部队经验 };

/// A reward, before or after it is given:
///
///            to give                    given
///     英雄   the role id                the new `Role`
///     装备   an `EquipRawData`          the new equip id
///     物品   a list of `ItemContainer`  a list of `ItemCollection`
///     广免   nothing                    nothing
///     技能   the skill id               the skill id
struct RewardData {
    RewardType rewardType{};
    std::variant<std::monostate, int, EquipRawData, std::vector<ItemContainer>, std::shared_ptr<Role>,
                 std::vector<ItemCollection>>
        rewardData;
};

/// Shows the player, one after another, the rewards that were just given. Whoever owns the dialogs implements it.
class RewardPresenter : public Service<RewardPresenter> {
public:
    virtual void RewardDialog(std::queue<RewardData> showRewardDatas) = 0;

protected:
    ~RewardPresenter() = default;
};

}  // namespace kelvarin
