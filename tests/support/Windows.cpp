/*
 * Opens the game's windows and dialogs one by one, from a constant table that pairs a template's
 * name and its place on the canvas with a function that brings it up. An opener taps its way there
 * like a player, emits an event or calls a dialog directly, then lets time pass so that the result
 * can be looked at. Several openers change the live game to fill their window, such as killing
 * heroes, emptying sockets or removing the saves, and do not put it back. OpenList serves the row
 * whose path is empty, as that list has to be searched for.
 */
#include "support/Windows.h"

#include "battle/Battle.h"
#include "battle/screen/BattleCanvasCtrl.h"
#include "city/CaijiWindow.h"
#include "city/TrainWindow.h"
#include "data/cities/CityManager.h"
#include "data/items/ItemManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/RewardManager.h"
#include "data/skills/SkillManager.h"
#include "dialogs/BattleInfoDialogCtrl.h"
#include "dialogs/DialogManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Failure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "framework/events/EventManager.h"
#include "platform/account/UpdatePrompt.h"
#include "save/SaveManager.h"
#include "support/Shots.h"
#include "world/Main.h"
#include "world/Map.h"
#include "world/TansuoCanvasCtrl.h"

namespace kelvarin {
namespace {

// Enters the city by event rather than through the map, and plays one step so that callers can
// look up the city's nodes afterwards.
void InCity(int cityId) {
    Events().Emit(EventText::EnterCity, cityId);
    Drive::Step();
}
/// Opens an entry of the city's list: the first city whose list shows it.
void Entry(std::string_view name) {
    // Tries the cities in key order and stays in the one whose list shows the entry, so the city
    // that is open afterwards depends on the name. The cities before it have been entered on the
    // way.
    for (const int cityId : Cities().cityDatas.Keys()) {
        InCity(cityId);
        // An entry may be missing from the list or be there but hidden; both mean that this city
        // does not offer it, and the search goes on.
        if (Node* entry = Drive::Find(fmt::format("WindowLayer/City/Content/ScrollView/Viewport/Content/{}", name));
            entry && entry->IsActiveInHierarchy()) {
            Drive::Tap(*entry->Find("Button"));
            Drive::Wait(0.3f);
            return;
        }
    }
    // Throwing here stops an opener at the wrong name instead of letting its later taps fail on a
    // window that never opened.
    throw Failure("no city lists {}", name);
}
// Puts a window straight under the window layer, for templates that the openers do not reach
// through a city's list. The caller has to initialise and show it as the window needs, and the
// layer has to exist already.
Node& ByHand(std::string_view path) {
    return Resources::Get().LoadTemplate(path).Instantiate(*Drive::Find("WindowLayer"));
}
// Runs the opener and then plays 0.3 seconds for what it opened to come to rest. The call happens
// before this returns, so an opener may capture its locals by reference.
void Settle(const std::function<void()>& open) {
    open();
    Drive::Wait(0.3f);
}

// Ends in a slash, so that the paths below are formatted as the prefix and the rest with nothing
// between them.
const std::string_view forge = "WindowLayer/City/Window/DuanzaoWindow/";

/// Chooses the first piece in the forge's gem panel and taps its sockets until one opens that window: the inlay for
/// an empty socket, the removal for a full one. The last socket of every piece is emptied first.
void OpenSocket(std::string_view window) {
    // This edits the pieces in the live game, before the forge opens. Items without equipment data
    // and pieces without sockets are skipped, since back() on an empty list is undefined.
    for (const ItemCollection& entry : Game().items)
        if (EquipItem* piece = Items().GetEquipItem(entry.equipId); piece && !piece->slotDatas.empty())
            piece->slotDatas.back() = {};
    Entry("锻造");
    Drive::Tap(fmt::format("{}Content/Nav/XiangqianBtn", forge));
    Drive::Tap(fmt::format("{}Content/Zaichu/SelectBtn", forge));
    Drive::Tap(fmt::format("{}ItemWindow/Content/ScrollView/Viewport/Content/[0]", forge));
    Drive::Tap("PromptLayer/ItemDialog/EquipContent/SelectBtn");
    // Sockets are named from Slot1 to Slot5. When looking for ZaichuWindow, an empty Slot1 opens
    // XiangqianWindow instead; that one is closed below and Slot2 is tapped next.
    for (int slot = 1; slot <= 5; ++slot) {
        Drive::Tap(fmt::format("{}Content/Zaichu/AttrBox/Slot{}", forge, slot));
        const Node* open = Drive::Find(fmt::format("{}Window/{}", forge, window));
        if (open && open->IsActiveInHierarchy()) return;
        // The wanted window is among these names too, but it cannot be showing here, because the
        // return above would have left the loop. So this closes just the window that was not asked
        // for, which would otherwise stay open over the next socket.
        for (const std::string_view other : {"XiangqianWindow", "ZaichuWindow"})
            if (const Node* shown = Drive::Find(fmt::format("{}Window/{}", forge, other));
                shown && shown->IsActiveInHierarchy())
                Drive::Tap(fmt::format("{}Window/{}/Content/CloseBtn", forge, other));
    }
}

}  // namespace

/// The rows of the dropdown that is open.
Node& OpenList() {
    // Searches the whole main canvas, because the rows have no fixed path in the table. Should
    // several dropdowns be open, the one visited last wins.
    Node* open = nullptr;
    Canvas::Main()->GetNode().Visit([&](Node& part) {
        if (const auto* dropdown = part.GetComponent<Dropdown>(); dropdown && dropdown->OpenRows())
            open = dropdown->OpenRows();
    });
    // Makes a dropdown that failed to open an error at once, rather than a null reference for the
    // caller.
    if (!open) throw Failure("no dropdown is open");
    return *open;
}

namespace {

/// The last challenge of the game, fought: the battle screen with the fullest field.
BattleCanvasCtrl& Fight() {
    // The key that comes last stands for the last challenge, and the same id goes into the battle
    // data, so the fight and its armies belong together.
    const int challengeId = Cities().challengeDatas.Keys().back();
    const ChallengeData& challenge = Cities().challengeDatas[challengeId];
    Events().Emit(EventText::BattleBegin,
                  BattleData{
                      .battleType = BattleType::挑战,
                      .battleEnvType = challenge.battleEnvType,
                      .battleItemId = challengeId,
                      .armies = Cities().CreateBattleArmies(challenge.battleLevel, challenge.battleData.armies),
                  });
    // Two seconds of battle pass before the controller is handed out, so that the callers which
    // show a result do so over a fight under way.
    Drive::Wait(2);
    return Game().Battle()->BattleCanvasCtrl();
}

// Opens the dummy's canvas by event and its settings by a tap. The settings row uses it as its
// opener, and the dropdown row goes on from it.
void Dummy() {
    Events().Emit(EventText::Muzhuang);
    Drive::Wait(1);
    Drive::Tap("GameLayer/MuzhuangCanvas/Setting");
    Drive::Wait(0.3f);
}

// The lambdas in the rows capture nothing, so they turn into plain function pointers and the table
// can be a constant. A name with a '#' is a further state of the template before it, usually a
// child window, and its path leads to that part.
constexpr Window windows[] = {
    {"UI/Menu/Menu", "WindowLayer/Menu", [] { Settle([] { Scene::Get().Load("Scenes/Menu"); }); }},
    {"UI/Prompt/GameStartDialog", "PromptLayer/GameStartDialog",
     [] {
         // A new game, past its story: the hero's points to spend.
         std::filesystem::remove(Saves().FileName());
         // Removing a file that does not exist is no error, so this also works when nothing has
         // been saved. Both removals have to come before the main scene loads.
         std::filesystem::remove(Saves().FileNameDist());
         Settle([] { Scene::Get().Load("Scenes/Main"); });
         Drive::Tap("PromptLayer/GameStartDialog/Content/Button");
         // The next button is not active straight after the first tap, so this waits for it, with
         // 5 seconds as the limit, before tapping it.
         Drive::WaitUntil(5, [] { return Drive::Find("PromptLayer/GameStartDialog/Content/NextButton")->IsActive(); });
         Drive::Tap("PromptLayer/GameStartDialog/Content/NextButton");
         Drive::Wait(0.3f);
     }},
    {"UI/City/MapCanvas", "GameLayer/MapCanvas",
     [] {
         InCity(1);
         // The map's canvas is reached by entering a city and leaving it again through its own
         // menu.
         Drive::Tap("WindowLayer/City/Content/MenuBox/离开");
         Drive::Wait(0.3f);
     }},
    {"UI/City/GuajiCanvas", "GameLayer/GuajiCanvas",
     [] {
         // Takes the exploration with the last key; the two seconds after the event let the idle
         // fight get going.
         const int tansuoId = Cities().tansuoDatas.Keys().back();
         Events().Emit(EventText::GuajiTansuo, tansuoId);
         Drive::Wait(2);
     }},
    {"UI/City/TansuoCanvas", "GameLayer/TansuoCanvas",
     [] {
         Entry("探索");
         // Taps the first exploration in the list, which asks for confirmation; the canvas comes
         // up after the yes.
         Drive::Tap("WindowLayer/City/Window/TansuoWindow/Content/ScrollView/Viewport/Content/[0]/Btn");
         Drive::Tap("PromptLayer/ConfirmDialog/Content/Yes");
         Drive::Wait(0.3f);
     }},
    {"UI/City/MuzhuangCanvas", "GameLayer/MuzhuangCanvas",
     [] {
         Events().Emit(EventText::Muzhuang);
         Drive::Wait(1);
     }},
    {"UI/City/MuzhuangCanvas#SettingWindow", "GameLayer/MuzhuangCanvas/SettingWindow", Dummy},
    {"UI/Pendant/DropdownList", "",
     [] {
         Dummy();
         // The settings have to be open first, as the dropdown lies within them. The opened rows
         // are then found by OpenList.
         Drive::Tap("GameLayer/MuzhuangCanvas/SettingWindow/Content/RaceType/Dropdown");
     }},
    {"UI/Battle/BattleCanvas", "GameLayer/BattleCanvas", [] { Fight(); }},
    {"UI/Battle/BattleCanvas#Win", "GameLayer/BattleCanvas/Win",
     [] {
         std::vector<ItemCollection> items;
         // Takes the first twelve items in key order; the loop runs on over the rest without
         // adding them. The count of six digits makes for wide labels.
         for (const int itemId : Items().itemDatas.Keys())
             if (items.size() < 12) items.push_back({.itemId = itemId, .count = 999'999});
         // The fight is started inside, so its two seconds pass first and then the 0.3 for the
         // result panel.
         Settle([&] { Fight().WinShow({items}); });
     }},
    {"UI/Battle/BattleCanvas#Lose", "GameLayer/BattleCanvas/Lose", [] { Settle([] { Fight().LoseShow(); }); }},
    {"UI/Battle/BattleCanvas#ZaizhanWin", "GameLayer/BattleCanvas/ZaizhanWin",
     [] {
         Settle([] {
             // This result is given its battle data here, with the last challenge's id and an army
             // of one role, instead of taking it from the fight behind it.
             Fight().ZaizhanWinShow({.battleType = BattleType::再战,
                                     .battleItemId = Cities().challengeDatas.Keys().back(),
                                     .armies = {{.roleId = 7, .level = 400}}});
         });
     }},
    {"Platform/UpdatePrompt", "UpdatePrompt",
     [] { Settle([] { OpenUpdatePrompt("https://kelvarin.example/update", {}); }); }},
    {"Platform/VideoCard", "VideoCard",
     [] { Settle([] { Instantiate("Prefabs/Platform/VideoCard", Canvas::Main()->GetNode()); }); }},
    {"UI/City/City", "WindowLayer/City", [] { InCity(1); }},
    {"UI/City/BuildWindow", "WindowLayer/City/Window/BuildWindow",
     [] {
         // Everything is built: the list of what stands is the long one.
         Entry("建造");
         Drive::Tap("WindowLayer/City/Window/BuildWindow/Content/FlagBox/Flag2");
     }},
    {"UI/City/ZhaomuWindow", "WindowLayer/City/Window/ZhaomuWindow", [] { Entry("招募"); }},
    {"UI/City/TansuoWindow", "WindowLayer/City/Window/TansuoWindow", [] { Entry("探索"); }},
    {"UI/City/TansuoWindow#EquipAutoSell", "WindowLayer/City/Window/TansuoWindow/Window/EquipAutoSell",
     [] {
         Entry("探索");
         Drive::Tap("WindowLayer/City/Window/TansuoWindow/Content/AutoGet/Get");
     }},
    {"UI/City/TansuoWindow#TansuoInfo", "WindowLayer/City/Window/TansuoWindow/Window/TansuoInfo",
     [] {
         Entry("探索");
         // The event names the exploration directly, so the last one can be shown without
         // scrolling the list to it. The window has to be open before the event goes out.
         Settle([] { Events().Emit(EventText::ShowTansuoInfo, Cities().tansuoDatas.Keys().back()); });
     }},
    {"UI/City/ShopWindow", "WindowLayer/City/Window/ShopWindow", [] { Entry("商店"); }},
    {"UI/City/MarketWindow", "WindowLayer/City/Window/MarketWindow", [] { Entry("市场"); }},
    {"UI/City/RebornWindow", "WindowLayer/City/Window/RebornWindow",
     [] {
         // Everyone but the player is marked dead, so that there are heroes to revive. This has to
         // happen before the window opens.
         for (Role* hero : Game().AllHeroes())
             if (!hero->IsPlayer()) hero->isDie = true;
         Entry("复活");
     }},
    {"UI/City/ConvertWindow", "WindowLayer/City/Window/ConvertWindow", [] { Entry("转生"); }},
    {"UI/City/TransferWindow", "WindowLayer/City/Window/TransferWindow", [] { Entry("转职"); }},
    {"UI/City/ChallengeWindow", "WindowLayer/City/Window/ChallengeWindow", [] { Entry("挑战"); }},
    {"UI/City/DuanzaoWindow", "WindowLayer/City/Window/DuanzaoWindow", [] { Entry("锻造"); }},
    {"UI/City/DuanzaoWindow#ItemWindow", "WindowLayer/City/Window/DuanzaoWindow/ItemWindow",
     [] {
         Entry("锻造");
         // No nav button is tapped first, unlike in OpenSocket, so this relies on the Qianghua
         // panel being the one that shows when the forge opens.
         Drive::Tap(fmt::format("{}Content/Qianghua/SelectBtn", forge));
     }},
    {"UI/City/Duanzao/XiangqianWindow", "WindowLayer/City/Window/DuanzaoWindow/Window/XiangqianWindow",
     [] { OpenSocket("XiangqianWindow"); }},
    {"UI/City/Duanzao/ZaichuWindow", "WindowLayer/City/Window/DuanzaoWindow/Window/ZaichuWindow",
     [] { OpenSocket("ZaichuWindow"); }},
    {"UI/City/ZaizhanWindow", "WindowLayer/City/Window/ZaizhanWindow", [] { Entry("再战"); }},
    {"UI/City/ZaizhanWindow#Set", "WindowLayer/City/Window/ZaizhanWindow/Window/Set",
     [] {
         Entry("再战");
         Drive::Tap("WindowLayer/City/Window/ZaizhanWindow/Content/ScrollView/Viewport/Content/[0]/Btn");
     }},
    {"UI/City/CaijiWindow", "WindowLayer/CaijiWindow",
     [] {
         Node& window = ByHand("Prefabs/UI/City/CaijiWindow");
         // The window is made by hand, so Init has to be called here, and it comes before the
         // window is activated.
         window.Get<CaijiWindow>().Init();
         window.SetActive(true);
         Drive::Step();
     }},
    {"UI/City/CaijiWindow#FenpeiWindow", "WindowLayer/CaijiWindow/FenpeiWindow",
     [] {
         Node& window = ByHand("Prefabs/UI/City/CaijiWindow");
         window.Get<CaijiWindow>().Init();
         window.SetActive(true);
         // The event goes out last, once the window is initialised and active, because the part it
         // opens is a child of that window.
         Settle([] { Events().Emit(EventText::FenpeiWindow, 2); });
     }},
    {"UI/City/TrainWindow", "WindowLayer/TrainWindow",
     [] {
         auto& train = ByHand("Prefabs/UI/City/TrainWindow").Get<TrainWindow>();
         train.Init();
         // Show takes the place of the SetActive call that the windows above need; Init still has
         // to come first.
         Settle([&] { train.Show(1); });
     }},
    {"UI/City/Zhengbei/ZhengbeiWindow", "WindowLayer/ZhengbeiWindow",
     [] {
         Node& window = ByHand("Prefabs/UI/City/Zhengbei/ZhengbeiWindow");
         window.SetActive(true);
         Drive::Step();
     }},
    {"UI/Prompt/ZhengbeiDialog", "PromptLayer/ZhengbeiDialog", [] { Settle([] { Dialogs().ShowArmy(); }); }},
    {"UI/Prompt/BeibaoDialog", "PromptLayer/BeibaoDialog", [] { Settle([] { Dialogs().ShowBeibao(); }); }},
    {"UI/Prompt/BeibaoDialog#RemoveItemWindow", "PromptLayer/BeibaoDialog/Window/RemoveItemWindow",
     [] {
         Settle([] { Dialogs().ShowBeibao(); });
         Drive::Tap("PromptLayer/BeibaoDialog/Content/RemoveBtn");
     }},
    {"UI/Prompt/EquipDialog", "PromptLayer/EquipDialog", [] { Settle([] { Dialogs().EquipDialog(*Game().player); }); }},
    {"UI/Prompt/EquipDialog#EquipWindow", "PromptLayer/EquipDialog/EquipWindow",
     [] {
         Settle([] { Dialogs().EquipDialog(*Game().player); });
         // The equip window lies inside the dialog, so the dialog is opened and settled before the
         // event asks for it.
         Settle([] { Events().Emit(EventText::ChangeEquip, 0); });
     }},
    {"UI/Prompt/RoleDialog", "PromptLayer/RoleDialog", [] { Settle([] { Dialogs().RoleDialog(*Game().player); }); }},
    {"UI/Prompt/RoleDialog#AddPointWindow", "PromptLayer/RoleDialog/AddPointWindow",
     [] {
         Settle([] { Dialogs().RoleDialog(*Game().player); });
         Drive::Tap("PromptLayer/RoleDialog/Content/AddPoint/Image");
     }},
    {"UI/Prompt/RoleDialog#SwitchSkillWindow", "PromptLayer/RoleDialog/SwitchSkillWindow",
     [] {
         Settle([] { Dialogs().RoleDialog(*Game().player); });
         Drive::Tap("PromptLayer/RoleDialog/Content/Right/Skill/Switch");
     }},
    {"UI/Prompt/RoleDialog#MoreInfo", "PromptLayer/RoleDialog/MoreInfo",
     [] {
         Settle([] { Dialogs().RoleDialog(*Game().player); });
         Drive::Tap("PromptLayer/RoleDialog/Content/Right/ShowMore");
     }},
    {"UI/Prompt/SkillDialog", "PromptLayer/SkillDialog",
     [] { Settle([] { Dialogs().SkillDialog(Skills().SkillDatas().Keys().back()); }); }},
    {"UI/Prompt/AtkTypeDialog", "PromptLayer/AtkTypeDialog",
     [] { Settle([] { Dialogs().DefTypeShow(DefType::神圣护甲); }); }},
    {"UI/Prompt/ItemDialog", "PromptLayer/ItemDialog",
     [] { Settle([] { Dialogs().OnlyEquipItemDialog(Game().player->wuqi, true, true); }); }},
    {"UI/Prompt/GiftDialog", "PromptLayer/GiftDialog", [] { Settle([] { Dialogs().GiftShow(); }); }},
    {"UI/Prompt/AchieveDialog", "PromptLayer/AchieveDialog", [] { Settle([] { Dialogs().AchieveShow(); }); }},
    {"UI/Prompt/DuihuanDialog", "PromptLayer/DuihuanDialog", [] { Settle([] { Dialogs().DuihuanShow(); }); }},
    {"UI/Prompt/ChuansongDialog", "PromptLayer/ChuansongDialog", [] { Settle([] { Dialogs().ChuansongShow(); }); }},
    {"UI/Prompt/TransmitDialog", "PromptLayer/TransmitDialog", [] { Settle([] { Dialogs().Transmit(); }); }},
    {"UI/Prompt/LixianGuajiDialog", "PromptLayer/LixianGuajiDialog",
     [] {
         // The values are near the top of their digits to make the texts long: 86'399 seconds is
         // 23 hours, 59 minutes and 59 seconds, one second short of a day.
         LixianData run{.battleTime = 86'399,
                        .experienceTotal = 9.9e8f,
                        .jinqian = 999'999'999,
                        .liangshi = 999'999,
                        .hunshi = 999'999,
                        .playerRoleId = Game().player->roleId,
                        .tansuoId = 1};
         // The player is left out of the hero list, being named by playerRoleId already.
         for (const Role* hero : Game().AllHeroes())
             if (!hero->IsPlayer()) run.heroIds.push_back(hero->roleId);
         run.armyIds = Game().roleIds;
         // The dialog takes no arguments, so the run has to be stored in the game before it is
         // shown.
         Game().lixianData = run;
         Settle([] { Dialogs().LixianDialogShow(); });
     }},
    {"UI/Prompt/BattleInfoDialog", "PromptLayer/BattleInfoDialog",
     [] {
         const auto& challenge = Cities().challengeDatas[Cities().challengeDatas.Keys().back()];
         Settle([&] { Dialogs().BattleRoleInfo(challenge.battleData.armies, BattleInfoDialogType::可战斗); });
     }},
    {"UI/Prompt/OffLineRewardDialog", "PromptLayer/OffLineRewardDialog",
     [] {
         Settle([] {
             // One amount is negative, so that a loss is shown among the gains. The time is 3 days
             // and 23 hours, or 342'000 seconds.
             Dialogs().OffLineReward(
                 ResourceConsume{.jinqian = 999'999'999, .mucai = -999'999, .liangshi = 999'999, .tiekuang = 999'999},
                 3 * 86400 + 23 * 3600);
         });
     }},
    {"UI/Prompt/RewardDialog", "PromptLayer/RewardDialog",
     [] {
         std::vector<ItemContainer> many;
         // Thirty items at most, in key order, each with a count of six digits, to fill the reward
         // list.
         for (const int itemId : Items().itemDatas.Keys())
             if (many.size() < 30) many.push_back({itemId, 123'456});
         Settle([&] { Rewards().GetReward({Rewards().ItemRewardData(many)}, true); });
     }},
    {"UI/Prompt/Dialog", "PromptLayer/Dialog",
     [] {
         Settle([] {
             // The text mixes a blank line, a colour tag and a long sentence, so that one picture
             // covers all three.
             Dialogs().Dialog(
                 "转生功能尚未开启\n\n可建造 <color=#A62A2A>转生宫殿</color> 解锁转生功能，"
                 "转生之后可以选择新的种族与职业，等级从头开始，但会保留所有装备和部队。");
         });
     }},
    {"UI/Prompt/ConfirmDialog", "PromptLayer/ConfirmDialog",
     [] {
         Settle([] {
             // The callback does nothing, as the dialog is only looked at here and nobody answers
             // it.
             Dialogs().Confirm(
                 "确定要出售选中的全部装备吗？出售之后无法找回。", [](int) {}, 0);
         });
     }},
    {"UI/Prompt/Show", "PromptLayer/Show", [] { Settle([] { Dialogs().Prompt("金钱不足，无法建造伐木场"); }); }},
    {"UI/Prompt/TextPromptDialog", "PromptLayer/TextPromptDialog",
     [] {
         // One message long enough to wrap and four short ones make five at once, which shows how
         // lines of unequal height stack.
         Dialogs().Text("获得 <color=#C47B22>传说</color> 装备，它的名字长得一行写不下，只好换到第二行");
         for (int line = 0; line < 4; ++line) Dialogs().Text("伐木场建造完成");
         // A single step instead of Settle, so that the messages are seen right after they were
         // made.
         Drive::Step();
     }},
    {"UI/Prompt/FadeOutDialog", "PromptLayer/FadeOutDialog",
     [] {
         // Likewise seen one step into the fade, not 0.3 seconds later.
         Dialogs().FadeOut(1);
         Drive::Step();
     }},
};

}  // namespace

// The table has static storage, so the span stays valid for as long as the program runs.
std::span<const Window> EveryWindow() {
    return windows;
}

}  // namespace kelvarin
