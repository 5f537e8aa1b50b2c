#pragma once

#include <string>
#include <vector>

#include "data/cities/BattleData.h"

namespace kelvarin {

/// The buttons that a city may show.
struct CityBtnContainer {
    bool buildBtn = false;
    bool zhaomuBtn = false;
    bool tansuoBtn = false;
    bool challengeBtn = false;
    bool fuhuoBtn = false;
    bool shangdianBtn = false;
    bool convertBtn = false;
    bool transferBtn = false;
    bool duanzaoBtn = false;
    bool chuansongBtn = false;
};

/// The same by number, as control codes have them.
enum class CityBtnType { 无 = -1, 建造, 招募, 探索, 复活, 商店, 转生, 转职, 挑战, 锻造, 传送 };

/// A city of the map: its name, what can be explored and challenged from it, and the buttons that its screen shows.
struct CityData {
    int cityId = 0;
    std::string cityName;
    std::string cityDesc;
    std::vector<int> tansuoIds;
    std::vector<int> challengeIds;
    CityBtnContainer cityBtnContainer;
};

/// What has to be built, explored and won before something opens. 0 or less asks for nothing.
struct Prerequisites {
    /// Only buildings wait for a building.
    int preBuildId = 0;
    int preTansuoId = 0;
    int preChallengeId = 0;
};

enum class BuildFunctionType {
    无,
    提供人口,
    采集金钱,
    采集木材,
    采集铁矿,
    采集食物,
    金钱上限,
    木材上限,
    铁矿上限,
    食物上限,
    仓库上限,
    转职,
    转生,
    锻造,
    传送,
    商店物品栏,
    商店等级,
    开启市场
};

template <>
inline constexpr size_t enumCount<BuildFunctionType> = Index(BuildFunctionType::开启市场) + 1;

/// A building. It is built once, for all cities.
struct BuildItemData : Prerequisites {
    int buildItemId = 0;
    std::string buildItemName;
    std::string buildItemDesc;
    std::string builtDesc;
    BuildFunctionType buildFunctionType{};
    int buildFunctionValue = 0;
    int consumeJinqian = 0;
    int consumeMucai = 0;
    /// Whom it lets the player recruit.
    std::vector<int> roleIds;
};

/// One stage of an exploration.
struct TansuoItemData {
    std::string desc;
    std::vector<Armies> armies;
};

/// An exploration: a run of stages drawn at random, which can be made again and again.
struct TansuoData : Prerequisites {
    int tansuoId = 0;
    std::string tansuoName;
    std::string tansuoDesc;
    std::vector<TansuoItemData> tansuoItemDatas;
    BattleEnvType battleEnvType{};
    std::string tansuoSuccessDesc;
    BattleLevel battleLevel{};
    /// The stages of one run; with 0 or less, as many as it has.
    int tansuoCount = 0;
    /// The roles that may fight here. None means all.
    std::vector<int> battleRoleIds;

    // What can drop,
    std::vector<int> equipIds;
    std::vector<int> proveIds;
    std::vector<int> materialIds;
    // how often, in percent of the fights,
    int equipRate = 0;
    int qianghuaRate = 0;
    int baoshiRate = 0;
    int proveRate = 0;
    int cailiaoRate = 0;
    // and the weights of its qualities.
    int level1Rate = 0;
    int level2Rate = 0;
    int level3Rate = 0;
    int level4Rate = 0;
    int level5Rate = 0;
    int level6Rate = 0;
};

/// The armies of a challenge and what beating them gives.
struct BattleConf {
    std::vector<Armies> armies;
    std::vector<BattleRewardItemData> battleRewardItemDatas;
};

/// A challenge: one fight against a fixed army.
struct ChallengeData : Prerequisites {
    int challengeId = 0;
    BattleEnvType battleEnvType{};
    std::string challengeName;
    std::string challengeDesc;
    std::string challengeSuccessDesc;
    /// With 0 it can be won only once.
    int refreshTime = 0;
    BattleConf battleData;
    BattleLevel battleLevel{};
    /// Once beaten, a boss can be fought again at any level, for no reward.
    bool isBoss = false;
};

}  // namespace kelvarin
