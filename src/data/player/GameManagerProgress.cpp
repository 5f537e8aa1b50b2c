/*
 * Moves the player's progress on: raising buildings, passing time, winning fights and the turn of
 * the day. A counter that achievements measure goes up before the report, because the check reads
 * it back from the player's state. Build makes its checks, takes the price and leaves the effect
 * of the building to AddBuilt. ResetReward compares dates as plain numbers and renews the daily
 * counts when a later day has come.
 */
#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// The building that opens the shop, which is stocked as soon as it stands.
constexpr int shopBuildingId = 79;

}  // namespace

// An empty result means success. Any other text is the reason for a refusal, returned before the
// price is taken.
std::string GameManager::Build(int buildItemId) {
    if (IsBuilt(buildItemId)) return "已经建造";
    if (!Contains(Cities().GetBuildList(), buildItemId)) return "尚未解锁";
    const ResourceConsume cost = Cities().GetAllConsumeResource(CityId(), buildItemId);
    if (std::string shortage = ConsumeResourVerify(cost); !shortage.empty()) return shortage;
    ConsumeResource(cost);
    AddBuilt(buildItemId);
    // Runs after AddBuilt, so the draw already sees any shop size or level that the building
    // brought.
    if (buildItemId == shopBuildingId) RefreshShopItems();
    return {};
}

void GameManager::PassTime(float seconds) {
    shopRefreshTime -= seconds;
    playerTime += seconds;
    // With playerHour at 1, reaching 7200 seconds gives 2 > 1 and counts the second hour. One call
    // adds at most one hour.
    if (static_cast<int>(playerTime / 3600) > playerHour) {
        ++playerHour;
        Achieves().Detection(AchieveType::游戏时间);
    }
}

void GameManager::ChallengeWon(int challengeId) {
    ChallengeSuccess(challengeId);
    ++challengeCount;
    // This kind is matched by its target, so the id has to come with the report.
    Achieves().Detection(AchieveType::挑战成功, challengeId);
    Achieves().Detection(AchieveType::挑战次数);
}

void GameManager::TansuoWon(int tansuoId) {
    TansuoSuccess(tansuoId);
    ++tansuoCount;
    Achieves().Detection(AchieveType::探索成功, tansuoId);
    Achieves().Detection(AchieveType::探索次数);
}

// AddOnce guards only the list: a second call for the same id would add the effect again. Build
// prevents that with IsBuilt.
void GameManager::AddBuilt(int buildItemId) {
    const BuildItemData& building = Cities().buildItemDatas[buildItemId];
    const int value = building.buildFunctionValue;
    switch (building.buildFunctionType) {
        using enum BuildFunctionType;
        case 提供人口: AddRendkou(value); break;
        case 采集金钱: AddResourcePre(ResourceType::金钱, value); break;
        case 采集木材: AddResourcePre(ResourceType::木材, value); break;
        case 采集铁矿: AddResourcePre(ResourceType::铁矿, value); break;
        case 采集食物: AddResourcePre(ResourceType::粮食, value); break;
        case 仓库上限: AddItemCount(value); break;
        // The shop's slots and level go up by one, whatever buildFunctionValue says.
        case 商店物品栏: AddShopItemCount(1); break;
        case 商店等级: AddShopLevel(1); break;
        case 开启市场: marketOpen = true; break;
        default: break;
    }
    AddOnce(builts, buildItemId);
}

bool GameManager::ControlValue(int index) const {
    // A negative index becomes a huge size_t, so the one comparison rejects it too.
    const auto place = static_cast<size_t>(index);
    return place < controls.size() && controls[place];
}

void GameManager::SetControlValue(int index, bool value) {
    if (const auto place = static_cast<size_t>(index); place < controls.size()) controls[place] = value;
}

int GameManager::TimeToDateInt(int time) {
    std::string date = GameUtils::YmdString(time);
    std::erase(date, '/');
    return ParseNumber<int>(date).value();
}

void GameManager::ResetReward(int time) {
    const int today = TimeToDateInt(time);
    // Also holds when the clock was set back: with 20260201 stored, 20260131 renews nothing.
    if (refreshAdTime >= today) return;
    refreshAdTime = today;
    RenewDailyCounts();
}

void GameManager::RenewDailyCounts() {
    shopRefreshCount = 0;
    hunshiGiftCount = Param::hunshiGiftCount;
    qianghuaGiftCount = Param::qianghuaGiftCount;
    baoshiGiftCount = Param::baoshiGiftCount;
    zhengmingGiftCount = Param::zhengmingGiftCount;
}

}  // namespace kelvarin
