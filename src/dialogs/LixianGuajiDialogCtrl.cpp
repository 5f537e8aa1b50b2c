/*
 * Displays the record of an idle run held in `Game().lixianData` and lets the player discard it.
 * Show turns the totals into rates by dividing by the battle time and gathers the player, heroes
 * and armies into one list of forces. Remove asks for confirmation, and RemoveClick then clears
 * the record and closes the dialog.
 */
#include "dialogs/LixianGuajiDialogCtrl.h"

#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "data/rewards/RewardManager.h"
#include "dialogs/DialogManager.h"
#include "framework/utils/GameUtils.h"

namespace kelvarin {

namespace {

/// So much a second of the run; a run of no time at all brought in nothing a second.
std::string PerSecond(float amount, float battleTime) {
    // An amount of 150 over 60 seconds gives 2.5. The test keeps a time of zero from dividing.
    return GameUtils::FormatFixed(battleTime > 0 ? amount / battleTime : 0, 2);
}

}  // namespace

void LixianGuajiDialogCtrl::Init() {
    _tansuoName = &Get<Text>("Content/TansuoName");
    _experience = &Get<Text>("Content/Experience");
    _jinqian = &Get<Text>("Content/Consume/Jinqian/Text");
    _liangshi = &Get<Text>("Content/Consume/Liangshi/Text");
    _hunshi = &Get<Text>("Content/Consume/Hunshi/Text");
    _buduiItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/Pendant/BuduiItem");
    BindCloseButtons();
    AddButtonListener("Content/RemoveBtn", &LixianGuajiDialogCtrl::Remove);
    Hide();
}

void LixianGuajiDialogCtrl::Show() {
    // The record is dereferenced unchecked, so callers must make sure that it exists; after
    // RemoveClick it does not.
    const LixianData& data = *Game().lixianData;
    const TansuoData& tansuo = Cities().tansuoDatas[data.tansuoId];
    _tansuoName->SetText(fmt::format("挂机地图：{}({})", tansuo.tansuoName, Name(tansuo.battleLevel)));
    _experience->SetText("每秒获取总经验：" + PerSecond(data.experienceTotal, data.battleTime));
    _jinqian->SetText(PerSecond(ToFloat(data.jinqian), data.battleTime));
    _liangshi->SetText(PerSecond(ToFloat(data.liangshi), data.battleTime));
    _hunshi->SetText(PerSecond(ToFloat(data.hunshi), data.battleTime));

    std::vector<Army> forces;
    // A role id of 0 means that no player role took part. The player comes first, then the heroes,
    // then the armies, and the rows keep that order.
    if (data.playerRoleId > 0) forces.push_back({data.playerRoleId, 1, RoleType::玩家});
    std::ranges::copy(GetHeroArmies(data.heroIds), std::back_inserter(forces));
    std::ranges::copy(Rewards().GetArmys(data.armyIds), std::back_inserter(forces));
    _buduiItems.Fill(forces, &BuduiItem::Show);
    At("Content/ScrollView/Empty").SetActive(forces.empty());
    // The base must be named here, since a plain Show() would call this method again without end.
    UICtrl::Show();
}

std::vector<Army> LixianGuajiDialogCtrl::GetHeroArmies(std::span<const int> heroIds) {
    std::vector<Army> heroes;
    for (const int heroId : heroIds) heroes.push_back({heroId, 1, RoleType::英雄});
    return heroes;
}

void LixianGuajiDialogCtrl::Remove() {
    // The answer arrives later through a callback bound to `this`, so the dialog object must still
    // exist then.
    Dialogs().Confirm("清除战斗的离线收益吗？", std::bind_front(&LixianGuajiDialogCtrl::RemoveClick, this), 0);
}

void LixianGuajiDialogCtrl::RemoveClick(int /*index*/) {
    // Nothing of the record is held by the dialog, as Show uses its reference only while filling
    // the page.
    Game().lixianData.reset();
    Hide();
    Dialogs().Prompt("清除成功");
}

}  // namespace kelvarin
