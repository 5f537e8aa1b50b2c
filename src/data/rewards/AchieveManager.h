#pragma once

#include <variant>

#include "data/Table.h"
#include "data/player/Resource.h"
#include "framework/Singleton.h"

namespace kelvarin {

enum class AchieveType {
    资源,
    部队等级,
    玩家等级,
    获得物品,
    获得英雄,
    技能数量,
    转生次数,
    转职次数,
    强化次数,
    镶嵌次数,
    强化等级,
    挑战成功,
    挑战次数,
    探索成功,
    探索次数,
    击杀人数,
    游戏时间
};

template <>
inline constexpr size_t enumCount<AchieveType> = Index(AchieveType::游戏时间) + 1;

/// What an achievement, or a report of progress, is about: a resource, an id or a level, or nothing in particular.
using AchieveParam = std::variant<std::monostate, int, ResourceType>;

/// An achievement: what has to be reached, and the soul stones that it pays.
struct AchieveData {
    int achieveId = 0;
    std::string achieveName;
    AchieveType achieveType{};
    AchieveParam achieveData;
    /// The amount, level or number to reach.
    int count = 0;
    /// The reward.
    int hunshi = 0;
    /// Not listed until it is reached.
    bool isHide = false;
};

/// The table of achievements. Whoever changes what one of them measures reports it here.
class AchieveManager : public Singleton<AchieveManager> {
public:
    Table<AchieveData> achieveDatas{"Achieve"};

    void Init();

    /// The ids of each kind.
    const tsl::ordered_map<AchieveType, std::vector<int>>& Achieves() const { return _achieves; }

    /// Marks those of a kind that now hold.
    void Detection(AchieveType achieveType, AchieveParam param = {}) const;
    /// Marks one as reached, with its reward still to claim.
    void TouchAchieve(int achieveId) const;

    /// What it asks for.
    std::string AchieveText(int achieveId) const;
    const std::string& AchieveName(int achieveId) const { return achieveDatas[achieveId].achieveName; }
    int GetHunshi(int achieveId) const { return achieveDatas[achieveId].hunshi; }

private:
    tsl::ordered_map<AchieveType, std::vector<int>> _achieves;
};

inline AchieveManager& Achieves() {
    return AchieveManager::Instance();
}

}  // namespace kelvarin
