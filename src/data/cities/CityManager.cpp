/*
 * Answers questions about cities, building costs, enemy groups and exploration stages from the
 * loaded tables. Lookups by id go through the tables' operator[], which throws for an unknown key,
 * while listing an area's cities uses Find and skips ids that have no row. Armies and stages are
 * returned as copies, so changing them for one fight leaves the tables as they were.
 */
#include "data/cities/CityManager.h"

#include "data/roles/RoleManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

// CityToArea needs these in ascending order of their first id.
constexpr struct {
    std::string_view name;
    IntRange cityIds;
} areas[] = {{"神魔界", {1, 7}}, {"末日界", {9, 15}}, {"武林界", {16, 22}}};

}  // namespace

std::string_view CityManager::CityToArea(int cityId) const {
    // The last area that starts at or below the id wins. City 8, between two ranges, therefore
    // counts to the first area, as does an id below 1, and ids above 22 count to the last.
    std::string_view name = areas[0].name;
    for (const auto& area : areas)
        if (cityId >= area.cityIds.min) name = area.name;
    return name;
}

std::vector<const CityData*> CityManager::GetCityList(std::string_view areaName) const {
    std::vector<const CityData*> cities;
    // The name is tested in the inner loop's condition, so other areas add nothing and an unknown
    // name gives an empty list.
    for (const auto& [name, cityIds] : areas)
        for (int cityId = cityIds.min; name == areaName && cityId <= cityIds.max; ++cityId)
            if (const CityData* city = cityDatas.Find(cityId)) cities.push_back(city);
    return cities;
}

ResourceConsume CityManager::GetAllConsumeResource(int /*cityId*/, int buildItemId) const {
    const BuildItemData& building = buildItemDatas[buildItemId];
    return {.jinqian = building.consumeJinqian, .mucai = building.consumeMucai};
}

int CityManager::GetConsumeResource(int cityId, int buildItemId, ResourceType type) const {
    return GetAllConsumeResource(cityId, buildItemId).Of(type);
}

std::string CityManager::GetConsumeResourceText(int cityId, int buildItemId, ResourceType type) const {
    return GameUtils::FormatValue(GetConsumeResource(cityId, buildItemId, type));
}

std::vector<Armies> CityManager::CreateBattleArmies(BattleLevel battleLevel, std::vector<Armies> groups) const {
    for (Armies& group : groups)
        if (group.level == 0) group.level = Roles().GetEnemyLevel(battleLevel);
    return groups;
}

std::vector<Armies> CityManager::CreateBattleBoss(std::vector<Armies> groups, int level) const {
    for (Armies& group : groups) group.level = level;
    return groups;
}

TansuoItemData CityManager::GetRandomTansuoItemData(int tansuoId) const {
    return GameUtils::Pick(tansuoDatas[tansuoId].tansuoItemDatas);
}

std::vector<TansuoItemData> CityManager::DrawTansuoSteps(int tansuoId) const {
    const std::vector<TansuoItemData>& stages = tansuoDatas[tansuoId].tansuoItemDatas;
    const int kinds = static_cast<int>(stages.size());
    const int count = tansuoDatas[tansuoId].tansuoCount > 0 ? tansuoDatas[tansuoId].tansuoCount : kinds;
    std::vector<TansuoItemData> steps;
    steps.reserve(static_cast<std::size_t>(count));
    // Reading the table rejects an exploration without stages, so there is at least one to draw
    // from.
    for (int i = 0; i < count; ++i) steps.push_back(stages[static_cast<std::size_t>(GameUtils::Range(0, kinds - 1))]);
    return steps;
}

}  // namespace kelvarin
