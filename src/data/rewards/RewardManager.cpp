/*
 * Hands out rewards by kind and collects what was really given for the reward dialog. The list
 * form of `GetReward` sends each entry to the single form, which picks a helper by the reward's
 * type and reads the payload that belongs to it. A helper answers with a new reward, or with
 * nothing when the inventory took nothing, and only the answers reach the dialog. Their payloads
 * differ from those that came in: a hero comes back as its role object, equipment as its equip id
 * and items as inventory entries.
 */
#include "data/rewards/RewardManager.h"

#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/roles/RoleManager.h"

namespace kelvarin {

namespace {

RewardData GiveHero(int roleId) {
    const std::shared_ptr<Role> role = Roles().DataToRole(roleId);
    if (!role) throw Failure("there is no role {} to give", roleId);
    Game().AddRole(role);
    return {RewardType::英雄, role};
}

std::optional<RewardData> GiveEquipment(const EquipRawData& raw) {
    // The inventory takes an equip id, so the piece has to be created and registered before it can
    // be offered.
    const int equipId = Items().AddEquipItem(Items().CreateEquipItem(raw.itemId, raw.itemLevel));
    if (!Game().AddEquipItem(equipId)) return std::nullopt;
    return RewardData{RewardType::装备, equipId};
}

std::optional<RewardData> GiveItems(const std::vector<ItemContainer>& offered) {
    std::vector<ItemCollection> given;
    for (const auto& [itemId, count] : offered) {
        if (Game().AddItem(itemId, count)) {
            given.push_back({itemId, Items().GetItemType(itemId), 0, count});
        } else {
            Game().HasEmptyBeibaoItem(itemId, /*hasDialog=*/true);
        }
    }
    // An empty offer counts as given and comes back as an empty list. Only an offer of which
    // nothing fitted gives no reward.
    if (given.empty() && !offered.empty()) return std::nullopt;
    return RewardData{RewardType::物品, std::move(given)};
}

}  // namespace

void RewardManager::Init() {
    tansuoRewardDatas.Load([](const Row& row) {
        return TansuoRewardData{row[0].Int(), row[1].Ints('@'), row[2].Ints('@'), row[3].Int(),
                                row[4].Int(), row[5].Int(),     row[6].Int()};
    });
}

void RewardManager::GetReward(const std::vector<RewardData>& rewardDatas, bool isShow) const {
    std::queue<RewardData> given;
    for (const RewardData& reward : rewardDatas)
        if (auto result = GetReward(reward)) given.push(std::move(*result));
    if (isShow) RewardPresenter::Get().RewardDialog(std::move(given));
}

// The payload has to match the type, as `std::get` throws on any other alternative.
std::optional<RewardData> RewardManager::GetReward(const RewardData& rewardData) const {
    const auto& payload = rewardData.rewardData;
    switch (rewardData.rewardType) {
        case RewardType::英雄: return GiveHero(std::get<int>(payload));
        case RewardType::装备: return GiveEquipment(std::get<EquipRawData>(payload));
        case RewardType::物品: return GiveItems(std::get<std::vector<ItemContainer>>(payload));
        case RewardType::广免: Game().ToVip(true); return rewardData;
        case RewardType::技能: Game().AddAllSkill(std::get<int>(payload)); return rewardData;
        default: return std::nullopt;
    }
}

void RewardManager::GetNewPlayerGift() const {
    std::vector<ItemContainer> gift;
    for (const ResourceType type : {ResourceType::金钱, ResourceType::木材, ResourceType::铁矿, ResourceType::粮食})
        gift.push_back({Items().GetResourceItemId(type, ItemLevel::传说), 5000});
    gift.push_back({ItemIds::RewardHunshi, 500});
    GetReward({ItemRewardData(std::move(gift))}, true);
}

}  // namespace kelvarin
