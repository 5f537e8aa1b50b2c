/*
 * Drives the game scene: it builds the map and the battle, restores or starts the player's
 * progress, and moves between the two views. Most of its methods are listeners bound in `Awake`,
 * so other parts reach them through events. A battle comes in through `BattleBegin`, which swaps
 * the map for it, and goes out through `BattleEnd`, which picks the follow-up by battle type. Two
 * endless routines save the progress and renew its backup beside this.
 */
#include "world/Main.h"

#include "battle/Battle.h"
#include "city/CityCtrl.h"
#include "data/cities/CityManager.h"
#include "data/cities/MapManager.h"
#include "data/items/ItemManager.h"
#include "data/player/CaijiManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/roles/RoleManager.h"
#include "data/skills/SkillManager.h"
#include "dialogs/DialogManager.h"
#include "dialogs/GameStartDialogCtrl.h"
#include "engine/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIMgr.h"
#include "save/SaveManager.h"
#include "world/GuajiCanvasCtrl.h"
#include "world/Map.h"
#include "world/MuzhuangCanvasCtrl.h"
#include "world/TansuoCanvasCtrl.h"

namespace kelvarin {

namespace {

/// Skills that older saves may hold, and what takes their place.
constexpr std::pair<int, int> replacedSkills[] = {{68, 71}, {100, 14}};
/// A weapon whose first passive was once strength by mistake, and is attack.
constexpr int mendedWeaponId = 10061;
/// The camp, where the game begins and where "ReturnYingdi" leads.
constexpr int campCityId = 1;
constexpr std::string_view homeWorld = "神魔界";
/// The dummy that "Muzhuang" fights.
constexpr Armies dummy{.roleId = 71, .count = 1, .level = 200, .size = 0, .experience = 0};

// Both intervals are in seconds. At most about twenty autosaves fit between two backups, so the
// backup can trail the save by around a minute.
constexpr float autoSaveInterval = 3;
constexpr float copyInterval = 60;

}  // namespace

void Main::Awake() {
    _saveIsBusy = false;
    UIMgr::Instance().ClearAllUIWindow();
    // Has to come before `LoadListener` and the registrations below, which it would otherwise wipe
    // out.
    Events().ClearAllListener();
    Dialogs().LoadListener();

    CreateMap();
    CreateBattleScene();
    _map->LoadGuajiCanvas();
    _map->LoadMuzhuangCanvas();

    EventManager& events = Events();
    events.AddListener(EventText::BattleBegin, {this, &Main::BattleBegin});
    events.AddListener(EventText::BattleEnd, {this, &Main::BattleEnd});
    events.AddListener(EventText::Tansuo, {this, &Main::Tansuo});
    events.AddListener(EventText::GuajiTansuo, {this, &Main::GuajiTansuo});
    events.AddListener(EventText::Muzhuang, {this, &Main::Muzhuang});
    events.AddListener(EventText::TansuoReturn, {this, &Main::TansuoReturn});
    events.AddListener(EventText::RefreshPlayerModel, {this, &Main::RefreshPlayerModel});
    events.AddListener(EventText::Transmit, {this, &Main::Transmit});
    events.AddListener(EventText::ReturnYingdi, {this, &Main::ReturnYingdi});
    events.AddListener(EventText::SaveIsBusy, {this, &Main::SaveIsBusy});
    events.AddListener(EventText::SaveNotBusy, {this, &Main::SaveNotBusy});
    events.AddListener(EventText::Chuangsong, {this, &Main::IntoCity});

    // Needs the map built above, since a loaded game and a new one both call `LoadMap` on it.
    LoadPlayer();
    StartRoutine(AutoSave());
    StartRoutine(AutoCopyData());
}

void Main::CreateMap() {
    Node& map = Instantiate("Prefabs/Map/Map", GetNode());
    map.name = "Map";
    _map = &map.Get<kelvarin::Map>();
    _map->Init();
    _map->Hide();
}

void Main::CreateBattleScene() {
    Node& battle = Instantiate("Prefabs/Battle/Battle", GetNode());
    battle.name = "Battle";
    _battle = &battle.Get<Battle>();
    Game().SetBattle(_battle);
    _battle->Init();
    _battle->Hide();
}

void Main::LoadPlayer() {
    if (!Saves().HasSave()) return NewGame();
    const std::optional<Save> save = Saves().Load();
    // Neither file could be read; the player has been told, and both are kept aside.
    if (!save) return NewGame();

    // `Load` has already made the save the live state, so the map name comes from there; the
    // position and the leave time are taken from the returned copy.
    _map->LoadMap(Game().MapName(), true);
    RefreshSkills();
    _map->LoadPlayer({save->playerPositionX, save->playerPositionY});
    Items().RemoveErrorEquipItem();
    Game().ResetReward(Game().Time());
    OfflineResource(save->leaveTime);
}

void Main::NewGame() {
    GameManager& game = Game();
    game.ClearGameData();
    game.SetPlayer(PlayerRole{{.roleId = Param::defaultPlayerRoleId}});
    // Puts the starting skills of the default role among all the skills the player owns.
    for (const int skillId : Roles().roleDatas[Param::defaultPlayerRoleId].skills) game.AddAllSkill(skillId);
    _map->LoadMap(Maps().defaultMapName, true);
    game.InitControls();

    auto& dialog =
        UIMgr::Instance().ShowUIWindow<GameStartDialogCtrl>("Prefabs/UI/Prompt/GameStartDialog", CanvasLayer::Prompt);
    dialog.GetNode().SetSiblingIndex(0);
    dialog.Init();
}

// Mends loaded progress in place. It runs after every load and can be repeated without harm: a
// skill already replaced is no longer found, and a mended passive no longer matches.
void Main::RefreshSkills() {
    for (const auto& [skill1, skill2] : replacedSkills) ReplaceSkill(skill1, skill2);
    PlayerRole& player = *Game().player;
    // Comes after the replacements, so an ignored skill is removed even if a replacement has just
    // brought it in.
    for (const int ignored : Skills().IgnoreSkillIds()) {
        std::erase(player.skills, ignored);
        std::erase(player.allSkills, ignored);
    }
    for (auto& [equipId, equipItem] : Items().equipItems) {
        // The check for an empty list protects the call to `front` below.
        if (equipItem.itemId != mendedWeaponId || equipItem.fixedPassives.empty()) continue;
        Passive& first = equipItem.fixedPassives.front();
        if (first.passiveType == PassiveType::增加力量) first.passiveType = PassiveType::增加攻击力;
    }
}

// `std::erase` returns how many it removed, so the new skill is added only where the old one was
// held, and once even if that was held twice. The two lists are treated apart: with the pair 68
// and 71, a player who has 68 only in `allSkills` gets 71 through `AddAllSkill` alone.
void Main::ReplaceSkill(int skill1, int skill2) {
    GameManager& game = Game();
    if (std::erase(game.player->skills, skill1) > 0) game.AddSkill(skill2);
    if (std::erase(game.player->allSkills, skill1) > 0) game.AddAllSkill(skill2);
}

void Main::BattleBegin(const BattleData& battleData) {
    // Checked before the map is hidden, so that a refusal leaves the player where he was with a
    // message.
    if (!Game().HasBattleRole(battleData.battleType, battleData.battleItemId))
        return Dialogs().Dialog("没有可参战角色");
    _map->SwitchHide();
    _battle->BattleBegin(battleData);
}

// Handles the outcome before ending the battle, because `BattleWin` and `BattleLose` still read
// the battle's data. An early return inside `BattleWin` leaves only that method, so the last two
// steps run for every result.
void Main::BattleEnd(BattleResultType result) {
    if (result == BattleResultType::Lose) BattleLose();
    if (result == BattleResultType::Win) BattleWin();
    Screen::Get().sleepAllowed = true;
    _battle->BattleEnd();
}

void Main::MapShown() {
    _map->SwitchShow();
}

void Main::BattleWin() {
    const BattleData& battle = _battle->BattleData();
    const int id = battle.battleItemId;
    CityCtrl& city = _map->CityCtrl();
    GameManager& game = Game();
    switch (battle.battleType) {
        case BattleType::挑战:
            Dialogs().ChallengeDialog(id);
            // The win is recorded before the city view is opened again and its buttons are
            // refreshed, so that they can take it into account.
            game.ChallengeWon(id);
            MapShown();
            city.ChallengeClick();
            Events().Emit(EventText::RefreshCityBtn);
            break;
        case BattleType::探索:
            // A won fight need not finish the exploration. Until the canvas reports success it
            // moves on, with no result dialog, and the map stays hidden.
            if (!_map->TansuoCanvasCtrl().IsSuccess()) return _map->TansuoCanvasCtrl().Forward();
            Dialogs().TansuoDialog(id);
            game.TansuoWon(id);
            MapShown();
            _map->TansuoCanvasCtrl().Hide();
            city.TansuoClick();
            Events().Emit(EventText::RefreshCityBtn);
            break;
        // A won idle battle changes nothing here: the map stays hidden, and the run goes on when
        // `GuajiTansuoContinue` starts the next fight.
        case BattleType::挂机: break;
        case BattleType::再战:
            MapShown();
            city.ZaizhanClick();
            Events().Emit(EventText::RefreshCityBtn);
            break;
        case BattleType::木桩:
            MapShown();
            city.AddLog("木桩已退出");
            _map->MuzhuangCanvasCtrl().Hide();
            break;
    }
}

// Brings the map back for every battle type, then reopens the matching city view, if there is one,
// and logs the defeat. Nothing is recorded as won.
void Main::BattleLose() {
    const BattleData& battle = _battle->BattleData();
    const int id = battle.battleItemId;
    CityCtrl& city = _map->CityCtrl();
    switch (battle.battleType) {
        case BattleType::挑战:
            MapShown();
            city.ChallengeClick();
            city.AddLog(Cities().ChallengeName(id) + "挑战失败");
            break;
        case BattleType::探索:
            MapShown();
            city.TansuoClick();
            city.AddLog(Cities().TansuoName(id) + "探索失败");
            break;
        // Reached both when the army falls and when the player leaves, since
        // `GuajiCanvasCtrl::Leave` reports a defeat.
        case BattleType::挂机:
            MapShown();
            city.TansuoClick();
            city.AddLog("挂机已退出");
            Dialogs().Dialog("挂机已退出");
            break;
        case BattleType::再战:
            MapShown();
            city.ZaizhanClick();
            city.AddLog("挑战失败");
            Dialogs().Dialog("挑战失败");
            break;
        case BattleType::木桩:
            MapShown();
            city.AddLog("木桩已退出");
            break;
    }
}

void Main::Tansuo(int tansuoId) {
    TansuoCanvasCtrl& canvas = _map->TansuoCanvasCtrl();
    canvas.Show(tansuoId);
    _map->SwitchHide();
    canvas.Show();
}

void Main::GuajiTansuo(int tansuoId) {
    // This overload only stores the id; the call without an argument below starts the battle with
    // it.
    _map->GuajiCanvasCtrl().Show(tansuoId);
    _map->SwitchHide();
    _map->GuajiCanvasCtrl().Show();
}

void Main::Muzhuang() {
    // `BattleBegin` makes the same check, but by then the map would already be hidden and a
    // refusal would leave it so.
    if (!Game().HasBattleRole(BattleType::木桩, 0)) return Dialogs().Dialog("没有可参战角色");
    _map->SwitchHide();
    _map->MuzhuangCanvasCtrl().Show();
    // One dummy at level 200 and an empty reward list, so the fight offers no reward items.
    const BattleData battle{
        .battleType = BattleType::木桩,
        .battleEnvType = BattleEnvType::室外,
        .battleItemId = 0,
        .armies = {dummy},
        .battleRewardItemDatas = {},
    };
    Events().Emit(EventText::BattleBegin, battle);
}

void Main::TansuoReturn() {
    _map->TansuoCanvasCtrl().Clear();
    MapShown();
}

void Main::RefreshPlayerModel() {
    _map->RefreshPlayerModel();
}

void Main::Transmit(std::string_view mapName) {
    _map->LoadMap(std::string(mapName), false);
}

// The map is loaded first, because the player is then placed at a city on it.
void Main::ReturnYingdi() {
    _map->LoadMap(std::string(homeWorld), false);
    _map->PlayerToCity(campCityId);
}

void Main::IntoCity(int cityId) {
    // The city id decides which map to load, so a jump can lead to a city on another map.
    _map->LoadMap(std::string(Cities().CityToArea(cityId)), false);
    _map->PlayerToCity(cityId);
}

void Main::Update() {
    Game().PassTime(Time::Delta());
    Caiji().Update();
}

// Shared by the autosave and the save on quitting, so that neither writes outside a running game
// or while a `SaveIsBusy` event holds saving back.
bool Main::MaySave() const {
    return Game().isPlaying && !_saveIsBusy;
}

void Main::OnApplicationQuit() {
    // The last seconds since the autosave would be lost with the window.
    if (MaySave()) Saves().Save(true);
}

// Waits first and saves afterwards. When saving is not allowed the turn is skipped, not postponed:
// blocked at 3 seconds, it tries again at 6.
Routine Main::AutoSave() {
    while (true) {
        co_await Seconds{autoSaveInterval};
        if (!MaySave()) continue;
        // The file is flushed to the disk beside the game, which plays on meanwhile.
        const auto ticket = Saves().SaveInBackground(true);
        while (*ticket == FileWriter::Outcome::Pending) co_await NextFrame{};
        // Reported from this routine rather than from the writing thread, because a failure may
        // have to be shown to the player.
        Saves().Report(*ticket);
    }
}

// Works from the save file, not from the live state, and so does not ask `MaySave`.
Routine Main::AutoCopyData() {
    while (true) {
        co_await Seconds{copyInterval};
        Saves().Copy();
    }
}

}  // namespace kelvarin
