#pragma once

#include <map>
#include <string>

#include "data/player/PlayerState.h"
#include "data/roles/Role.h"

namespace kelvarin {

using ResourceSaveData = PlayerResources;
using RoleSaveData = Role;

/// The hero as saved: the role, with the skills in use and all those learned.
struct PlayerSaveData : RoleSaveData {
    std::vector<int> skillIds;
    std::vector<int> allSkillIds;

    bool operator==(const PlayerSaveData&) const = default;
};

/// All of a game that outlasts the process.
struct Save : PlayerState {
    ResourceSaveData resourceSaveData;
    PlayerSaveData playerSaveData;
    std::vector<RoleSaveData> roleSaveDatas;
    std::map<int, EquipItem> equipItems;
    /// The next equip id to hand out.
    int equipId = 0;
    std::string mapName;
    int cityId = 0;
    /// Whole seconds played.
    int playTime = 0;
    /// The Unix time of saving. 0 when the clock could not be trusted, and then the time away earns nothing.
    int leaveTime = 0;

    bool operator==(const Save&) const = default;
};

}  // namespace kelvarin
