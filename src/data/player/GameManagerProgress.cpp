#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "framework/Param.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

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
        case 商店物品栏: AddShopItemCount(1); break;
        case 商店等级: AddShopLevel(1); break;
        case 开启市场: marketOpen = true; break;
        default: break;
    }
    AddOnce(builts, buildItemId);
}

bool GameManager::ControlValue(int index) const {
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
