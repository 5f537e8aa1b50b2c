/*
 * Builds game states in layers. StartRules sets up the managers and the content, BeginNew resets
 * the player on top of that, and BeginLate grows the new game through the managers' own calls.
 * MakeBattle adds the canvas, the UI and the battlefield under the same scene root. Ids come from
 * the loaded tables, so a changed table changes what a state holds, and item amounts are drawn at
 * random.
 */
#include "support/Games.h"

#include "battle/Battle.h"
#include "battle/effects/AnimationManager.h"
#include "battle/screen/BloodItem.h"
#include "data/Content.h"
#include "data/cities/CityManager.h"
#include "data/cities/MapManager.h"
#include "data/items/DuanzaoManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/roles/ExperienceManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "engine/templates/Template.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIMgr.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin::Games {

namespace {

int ForgedPiece() {
    const int equipId =
        Items().AddEquipItem(Items().CreateEquipItem(Items().RandomEquipItemId(RoleLevel::无), ItemLevel::传说));
    const auto gems = Items().itemDatas.KeysWhere([](const ItemData& item) { return item.itemType == ItemType::宝石; });
    Items().Qianghua(equipId, GameUtils::Range(0, DuanzaoManager::qianghuaMax));
    // Comes before the gems, which the loop below keeps adding until Xiangqian returns false.
    Items().Dakong(equipId);
    while (Items().Xiangqian(equipId, GameUtils::Pick(gems), -1)) continue;
    return equipId;
}

void OpenEverything(GameManager& game) {
    for (const int id : Cities().buildItemDatas.Keys()) game.AddBuilt(id);
    for (const int id : Cities().tansuoDatas.Keys()) game.TansuoSuccess(id);
    for (const int id : Cities().challengeDatas.Keys()) game.ChallengeSuccess(id);
    for (const int id : Cities().cityDatas.Keys()) game.EnterCity(id);
    // Even ids get true and odd ones false: 4 gives true, 7 gives false.
    for (const int id : Achieves().achieveDatas.Keys()) game.SetAchieve(id, id % 2 == 0);
    game.SetControlValue(ControlFlags::Teleport, true);
    for (const int id : Skills().SkillDatas().Keys()) game.AddAllSkill(id);
    game.RefreshShopItems();
}

void RaiseArmy(GameManager& game) {
    // A hero is added once, any other role four times. Each role then gains a seventh of the
    // maximum experience per call, until AddArmyExperience returns false.
    for (const int roleId : Cities().GetZhaomuRoleIds()) {
        if (Roles().IsHero(roleId)) game.AddRole(Roles().DataToRole(roleId));
        for (int unit = 0; unit < 4 && !Roles().IsHero(roleId); ++unit) game.AddRole(roleId);
        while (game.AddArmyExperience(roleId, ToFloat(Experience().GetMaxExperience()) / 7)) continue;
    }
    while (game.AddPlayerExperience(game.player->roleId, ToFloat(Experience().GetMaxExperience()) / 3)) continue;
    // Runs after the recruiting, so that AllHeroes can include the new ones. ForgedPiece is called
    // anew for each slot, so no piece is handed to two.
    for (Role* role : game.AllHeroes())
        for (const auto slot : Role::slots) role->*slot = ForgedPiece();
}

void FillInventory(GameManager& game, int entries) {
    game.AddItemCount(entries - game.MaxItemCount());
    // Plain items stop at an eighth of the entries, 25 for 200, which leaves the rest of the room
    // to forged pieces.
    for (const int itemId : Items().itemDatas.Keys())
        if (std::ssize(game.items) < entries / 8) game.AddItem(itemId, GameUtils::Range(1, 5000));
    while (game.HasEmptyBeibaoItem()) game.AddEquipItem(ForgedPiece());
}

}  // namespace

std::filesystem::path TestTables() {
    return TEST_TABLES;
}

void StartRules() {
    Node& root = Scene::Get().Root();
    root.AddChild("Events").AddComponent<EventManager>().Init();
    root.AddChild("Game").AddComponent<GameManager>().Init(root.AddChild("Camera").AddComponent<Camera>());
    LoadContent();
}

void BeginNew() {
    GameManager& game = Game();
    game.ClearGameData();
    game.SetPlayer({{Param::defaultPlayerRoleId}});
    for (const int skillId : Roles().roleDatas[Param::defaultPlayerRoleId].skills) game.AddAllSkill(skillId);
    game.SetMapName(Maps().defaultMapName);
    game.InitControls();
    game.SetPlayerLevel(1);
    game.ResetPlayerAttr(*game.player);
}

void BeginLate(int entries) {
    // Has to come first, because it clears the game data that the steps below fill.
    BeginNew();
    OpenEverything(Game());
    RaiseArmy(Game());
    FillInventory(Game(), entries);
    Game().GetResource({987'654'321, 7'654'321, 654'321, 54'321, 4321});
}

Battle& MakeBattle() {
    Node& root = Scene::Get().Root();
    Instantiate("Prefabs/Boot/Canvas", root);
    root.AddChild("UI").AddComponent<UIMgr>().Init();
    Animations().Init();
    BattleBloodManager::Instance().Init();

    Battle& battle = Instantiate("Prefabs/Battle/Battle", root).Get<Battle>();
    Game().SetBattle(&battle);
    battle.Init();
    // The battle is returned hidden, so a caller that needs it on screen has to show it.
    battle.Hide();
    return battle;
}

}  // namespace kelvarin::Games
