/*
 * Runs the achievement dialog: three tabs of rows, and the claiming of rewards. `ShowNav`
 * remembers the tab and fills the list with the ids from `TabIds`, and each row draws itself from
 * the achievement table and the player's record. A claim marks the record, pays, saves and then
 * shows the same tab again, so the rows follow the record and hold no state of their own about it.
 */
#include "dialogs/AchieveDialogCtrl.h"

#include "data/items/ItemIds.h"
#include "data/player/GameManager.h"
#include "data/rewards/AchieveManager.h"
#include "data/rewards/RewardManager.h"
#include "engine/ui/Button.h"
#include "save/SaveManager.h"

namespace kelvarin {

namespace {

/// Why each tab can be empty.
constexpr std::string_view emptyNotes[] = {"还没有达成任何成就\n去建设、探索和挑战吧", "没有等待领取的奖励",
                                           "能看到的成就都已达成\n也许还有隐藏的成就等你发现"};

}  // namespace

void AchieveItem::Init() {
    _name = &Get<Text>("Name");
    _desc = &Get<Text>("Desc");
    _hunshiObject = &At("Button");
    _hunshiText = &Get<Text>("Button/Text");
    _getText = &At("GetText");
    _ungetText = &At("UngetText");
    _hunshiObject->Get<Button>().onClick.Add([this] { GetAchieveReward(); });
    Hide();
}

void AchieveItem::Show(int achieveId) {
    const AchieveManager& achieves = Achieves();
    const AchieveData& data = achieves.achieveDatas[achieveId];
    _name->SetText(data.achieveName);
    _desc->SetText(achieves.AchieveText(achieveId));
    _hunshiText->SetText(fmt::format("+ {}", data.hunshi));

    const auto& record = Game().achieves;
    // The record has three states: no entry means not reached, `false` means reached with the
    // reward waiting, and `true` means claimed. Exactly one of the three objects below is shown
    // for them.
    const auto entry = record.find(achieveId);
    const bool reached = entry != record.end();
    _ungetText->SetActive(!reached);
    // `reached` must be tested first, because `entry` may be the end of the map and cannot be read
    // then.
    _getText->SetActive(reached && entry->second);
    _hunshiObject->SetActive(reached && !entry->second);
    Fill(achieveId);
}

void AchieveDialogCtrl::Init() {
    UICtrl::Init();
    BindList("Prefabs/UI/Pendant/AchieveItem");
    _emptyNote = &Get<Text>("Content/ScrollView/Empty");
    _nav1 = &Get<AchieveNav>("Content/Nav1");
    _nav2 = &Get<AchieveNav>("Content/Nav2");
    _nav3 = &Get<AchieveNav>("Content/Nav3");
    // The pointers must be set before this loop, which goes through all three.
    for (AchieveNav* nav : {_nav1, _nav2, _nav3}) nav->Init();
    AddButtonListener("Content/Nav1", &AchieveDialogCtrl::ShowNav1);
    AddButtonListener("Content/Nav2", &AchieveDialogCtrl::ShowNav2);
    AddButtonListener("Content/Nav3", &AchieveDialogCtrl::ShowNav3);
    BindCloseButtons();
    Hide();
}

void AchieveDialogCtrl::AddListener() {
    Events().AddListener(EventText::AchieveItemClick, {this, &AchieveDialogCtrl::AchieveReward});
}

void AchieveDialogCtrl::ShowNav(int index) {
    _index = index;
    AchieveNav* const navs[] = {_nav1, _nav2, _nav3};
    // Tabs count from 1 and the arrays from 0, so `index` must be 1, 2 or 3.
    SelectTab({_nav1, _nav2, _nav3}, navs[index - 1]);
    _emptyNote->SetText(emptyNotes[index - 1]);
    ShowList(TabIds(index));
}

std::vector<int> AchieveDialogCtrl::TabIds(int index) {
    const auto& record = Game().achieves;
    std::vector<int> ids;
    // Unreached achievements have no entry in the record, so this tab walks the table instead and
    // leaves out the hidden ones.
    if (index == 3) {
        for (const auto& [achieveId, data] : Achieves().achieveDatas)
            if (!data.isHide && !record.contains(achieveId)) ids.push_back(achieveId);
        return ids;
    }
    // Tab 1 takes the whole record and tab 2 only what is unclaimed. If 5 is claimed and 8 is not,
    // tab 1 lists both and tab 2 only 8.
    for (const auto& [achieveId, claimed] : record)
        if (index == 1 || !claimed) ids.push_back(achieveId);
    return ids;
}

void AchieveDialogCtrl::AchieveReward(int achieveId) {
    const auto& record = Game().achieves;
    const auto entry = record.find(achieveId);
    // Checks the record afresh, so a repeated click or an achievement not yet reached pays
    // nothing.
    if (entry == record.end() || entry->second) return;

    // Marked before paying, so whatever the reward sets off already finds it claimed. The save
    // comes after both, so that it holds the mark together with the reward.
    Game().SetAchieve(achieveId, true);
    const RewardManager& rewards = Rewards();
    rewards.GetReward({rewards.ItemRewardData({{ItemIds::RewardHunshi, Achieves().GetHunshi(achieveId)}})}, true);
    Saves().Save(true);
    // Builds the list anew: on tab 2 the claimed row disappears, and on tab 1 it changes to its
    // claimed look.
    ShowNav(_index);
}

}  // namespace kelvarin
