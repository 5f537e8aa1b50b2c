#pragma once

#include "data/Table.h"
#include "data/cities/CityData.h"
#include "data/player/Resource.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// The tables of cities, buildings, explorations and challenges, and which of them the player's progress has opened.
/// An unknown id throws.
class CityManager : public Singleton<CityManager> {
public:
    Table<CityData> cityDatas{"City"};
    Table<BuildItemData> buildItemDatas{"BuildItem"};
    Table<TansuoData> tansuoDatas{"Tansuo"};
    Table<ChallengeData> challengeDatas{"Challenge"};

    void Init();

    const std::string& GetCityName(int cityId) const { return cityDatas[cityId].cityName; }
    const std::string& BuildItemName(int buildItemId) const { return buildItemDatas[buildItemId].buildItemName; }
    const std::string& TansuoName(int tansuoId) const { return tansuoDatas[tansuoId].tansuoName; }
    const std::string& ChallengeName(int challengeId) const { return challengeDatas[challengeId].challengeName; }

    /// The name of the world that a city lies in.
    std::string_view CityToArea(int cityId) const;
    std::vector<const CityData*> GetCityList(std::string_view areaName) const;
    /// Cities have no offers of their own.
    std::vector<ShopItemData> ShopItemDatas(int /*cityId*/) const { return {}; }

    // A building costs the same in every city.
    ResourceConsume GetAllConsumeResource(int cityId, int buildItemId) const;
    int GetConsumeResource(int cityId, int buildItemId, ResourceType type) const;
    std::string GetConsumeResourceText(int cityId, int buildItemId, ResourceType type) const;

    // Enemies

    /// Gives each group that has no level one from the band.
    std::vector<Armies> CreateBattleArmies(BattleLevel battleLevel, std::vector<Armies> groups) const;
    std::vector<Armies> CreateBattleBoss(std::vector<Armies> groups, int level) const;
    TansuoItemData GetRandomTansuoItemData(int tansuoId) const;
    /// The stages of one run of an exploration, drawn from its stages with repeats: as many as it says, or else one
    /// for each.
    std::vector<TansuoItemData> DrawTansuoSteps(int tansuoId) const;

    // What is open

    /// The buildings that can be built now.
    std::vector<int> GetBuildList() const;
    /// Whether the building, exploration or challenge that asks for these has them: what is built, explored and won.
    static bool AreMet(const Prerequisites& needs);
    std::vector<int> GetTansuoList(int cityId) const;
    bool HasTansuo(int cityId) const { return !GetTansuoList(cityId).empty(); }
    std::vector<int> GetChallengeList(int cityId) const;
    bool HasChallenge(int cityId) const { return !GetChallengeList(cityId).empty(); }
    /// Without the heroes who have joined already.
    std::vector<int> GetZhaomuRoleIds() const;
    /// With them.
    bool HasZhaomuRoleId() const;
    bool AbleTransfer() const { return HasBuilt(BuildFunctionType::转职); }
    bool AbleConvert() const { return HasBuilt(BuildFunctionType::转生); }
    bool AbleDuanzao() const { return HasBuilt(BuildFunctionType::锻造); }
    bool AbleChuansong() const { return HasBuilt(BuildFunctionType::传送); }
    /// The bosses that have been beaten.
    std::vector<int> BossChallangeIds() const;

    // What waits for nothing but this one building or win, whether or not that is on record yet

    std::vector<int> BuildPostpositionBuildIds(int buildItemId) const;
    std::vector<int> ChallengePostpositionBuildIds(int challengeId) const;
    std::vector<int> ChallengePostpositionChallengeIds(int challengeId) const;
    std::vector<int> ChallengePostpositionTansuoIds(int challengeId) const;
    std::vector<int> TansuoPostpositionBuildIds(int tansuoId) const;
    std::vector<int> TansuoPostpositionChallengeIds(int tansuoId) const;
    std::vector<int> TansuoPostpositionTansuoIds(int tansuoId) const;

private:
    bool HasBuilt(BuildFunctionType function) const;
};

inline CityManager& Cities() {
    return CityManager::Instance();
}

}  // namespace kelvarin
