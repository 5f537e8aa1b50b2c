/*
 * Calls the content managers' Init one after another, with two optional hooks of the battle run in
 * between. Nothing is caught here, so when one call throws, the calls after it are not made and
 * those before it keep what they loaded.
 */
#include "data/Content.h"

#include "data/cities/CityManager.h"
#include "data/cities/MapManager.h"
#include "data/items/DuanzaoManager.h"
#include "data/items/DuihuanManager.h"
#include "data/items/ItemManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/rewards/RewardManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/roles/RaceManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/BuffManager.h"
#include "data/skills/SkillManager.h"
#include "data/skills/ThrowManager.h"
#include "framework/ColorManager.h"

namespace kelvarin {

void LoadContent(const BattleContent& battle) {
    Items().Init();
    Roles().Init();
    Throws().Init();
    Buffs().Init();
    // The default argument leaves both hooks empty, and calling an empty std::function throws,
    // hence the test.
    if (battle.animations) battle.animations();
    Skills().Init();
    Cities().Init();
    Races().Init();
    Experience().Init();
    Rewards().Init();
    if (battle.battleBlood) battle.battleBlood();
    Duanzao().Init();
    ColorManager::Init();
    Maps().Init();
    Achieves().Init();
    Duihuan().Init();
}

}  // namespace kelvarin
