/*
 * Lists the beaten bosses and starts a new fight with one at a chosen level. A tap on a row sends
 * its challenge id by the ZaizhanClick event, and the window opens the level panel for it. The
 * panel's start button builds the battle and sends it out with BattleBegin.
 */
#include "city/ZaizhanWindow.h"

#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/assets/Attributes.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

void ZaizhanItem::Init() {
    _zaizhanTitle = &Get<Text>("Name");
    _zaizhanDesc = &Get<Text>("Desc");
    Get<Button>("Btn").onClick.Add([this] { Click(); });
    Hide();
}

void ZaizhanItem::Show(int challengeId) {
    _challengeId = challengeId;
    const ChallengeData& challenge = Cities().challengeDatas[challengeId];
    _zaizhanTitle->SetText(challenge.challengeName);
    _zaizhanDesc->SetText(challenge.challengeDesc);
    GetNode().SetActive(true);
}

void ZaizhanItem::Click() const {
    Events().Emit(EventText::ZaizhanClick, _challengeId);
}

void ZaizhanSet::Configure(Attributes& attributes) {
    attributes.Read("min", min);
    attributes.Read("max", max);
}

void ZaizhanSet::Init() {
    _title = &Get<Text>("Content/Title");
    _level = &Get<Text>("Content/Level");
    _slider = &Get<Slider>("Content/Slider");
    // The range is taken once, here, so Configure has to set min and max before Init runs.
    _slider->SetRange(ToFloat(min), ToFloat(max));
    Get<Button>("Content/Start").onClick.Add([this] { StartZaizhan(); });
    BindCloseButtons(GetNode(), [this] { Hide(); });
    Hide();
}

void ZaizhanSet::Show(int challengeId) {
    _challengeId = challengeId;
    _title->SetText(Cities().ChallengeName(challengeId));
    // Picking a boss puts the slider back to the lowest level. Starting a fight does not touch it,
    // so the level stays for another start from the open panel.
    _slider->SetValue(ToFloat(min));
    GetNode().SetActive(true);
}

void ZaizhanSet::Update() {
    _level->SetText(fmt::format("设置等级：{}", Level()));
}

// The label and the fight both use this number, so the player meets the level that is displayed: a
// slider at 187.9 gives 187 in both.
int ZaizhanSet::Level() const {
    return ToInt(_slider->Value());
}

void ZaizhanSet::StartZaizhan() const {
    if (!Game().HasBattleRole(BattleType::再战, _challengeId)) return Dialogs().Dialog("没有可参战角色");
    const ChallengeData& challenge = Cities().challengeDatas[_challengeId];
    const BattleData battle{
        .battleType = BattleType::再战,
        .battleEnvType = challenge.battleEnvType,
        .battleItemId = _challengeId,
        .armies = Cities().CreateBattleBoss(challenge.battleData.armies, Level()),
        .battleRewardItemDatas = {},
    };
    Events().Emit(EventText::BattleBegin, battle);
}

void ZaizhanWindow::Init() {
    UICtrl::Init();
    _zaizhanItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Zaizhan/ZaizhanItem");
    _zaizhanSet = &Get<ZaizhanSet>("Window/Set");
    _zaizhanSet->Init();
    BindCloseButtons();
    Events().AddListener(EventText::ZaizhanClick, {this, &ZaizhanWindow::ZaizhanClick});
    Hide();
}

// Filled on each opening, so that the list follows the bosses beaten since the last one.
void ZaizhanWindow::Show() {
    _zaizhanItems.Fill(Cities().BossChallangeIds(), &ZaizhanItem::Show);
    UICtrl::Show();
}

}  // namespace kelvarin
