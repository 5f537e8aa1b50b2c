#pragma once

#include "data/Table.h"
#include "data/items/ItemData.h"
#include "data/roles/CombatTypes.h"
#include "engine/assets/Sprite.h"
#include "framework/Singleton.h"

namespace kelvarin {

/// A race that the hero can be reborn as: its look, its cost and the class it begins with.
struct RaceData {
    RaceType raceType{};
    std::string raceName;
    std::string raceDesc;
    /// The picture's name.
    std::string raceSprite;
    // What a rebirth into this race costs.
    std::vector<ItemContainer> itemContainers;
    int hunshiCount = 0;
    /// The class that the hero has after it.
    int defaultRoleId = 0;
    /// Not on offer for rebirth.
    bool isDisabled = false;
};

/// The table of races, and the ring of those that the hero can be reborn into.
class RaceManager : public Singleton<RaceManager> {
public:
    Table<kelvarin::RaceData, RaceType> raceDatas{"Race"};
    /// Those on offer.
    std::vector<RaceType> raceTypes;

    void Init();

    const kelvarin::RaceData& RaceData(RaceType raceType) const { return raceDatas[raceType]; }
    const std::string& RaceName(RaceType raceType) const { return raceDatas[raceType].raceName; }
    const std::string& RaceDesc(RaceType raceType) const { return raceDatas[raceType].raceDesc; }
    const Sprite& GetRaceSprite(RaceType raceType) const;

    // These step over the hero's own race, and give it only when no other is on offer.
    RaceType DefaultRaceType() const;
    RaceType NextRaceType(RaceType raceType) const;
    RaceType PreRaceType(RaceType raceType) const;
};

inline RaceManager& Races() {
    return RaceManager::Instance();
}

}  // namespace kelvarin
