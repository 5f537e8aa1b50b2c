/*
 * Lists the open challenges of a city, lets the player look at the enemy and starts the fight. A
 * row's button asks for confirmation, then ChallengeTrigger checks that somebody can fight and
 * emits BattleBegin with the complete battle. The window also carries the toggle for autoZhaomu,
 * whose value lives in the game and not here.
 */
#include "city/ChallengeWindow.h"

#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "dialogs/BattleInfoDialogCtrl.h"
#include "dialogs/DialogManager.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

void ChallengeItem::Init() {
    _name = &Get<Text>("Name");
    _desc = &Get<Text>("Desc");
    Get<Button>("Btn").onClick.Add([this] { Challenge(); });
    Get<Button>("Icon").onClick.Add([this] { ChallengeDialog(); });
    Hide();
}

void ChallengeItem::Show(int challengeId) {
    _challengeId = challengeId;
    const ChallengeData& challenge = Cities().challengeDatas[challengeId];
    _name->SetText(fmt::format("{} (等级:{})", challenge.challengeName, Name(challenge.battleLevel)));
    _desc->SetText(challenge.challengeDesc);
    GetNode().SetActive(true);
}

void ChallengeItem::ChallengeDialog() const {
    Dialogs().BattleRoleInfo(Cities().challengeDatas[_challengeId].battleData.armies, BattleInfoDialogType::可战斗);
}

void ChallengeItem::Challenge() const {
    // The id is copied into the answer's handler and ChallengeTrigger is static, so the fight
    // stays the one that was asked about even if the row shows another challenge by then.
    Dialogs().Confirm(
        fmt::format("是否要挑战 <color=#A62A2A>{}</color> ?", Cities().ChallengeName(_challengeId)),
        [challengeId = _challengeId](int) { ChallengeTrigger(challengeId); }, 0);
}

void ChallengeItem::ChallengeTrigger(int challengeId) {
    if (!Game().HasBattleRole(BattleType::挑战, challengeId)) return Dialogs().Dialog("没有可参战角色");
    const ChallengeData& challenge = Cities().challengeDatas[challengeId];
    // The armies are made anew from the challenge's list and its battleLevel, whereas the look at
    // the enemy shows the list as stored.
    const BattleData battle{
        .battleType = BattleType::挑战,
        .battleEnvType = challenge.battleEnvType,
        .battleItemId = challengeId,
        .armies = Cities().CreateBattleArmies(challenge.battleLevel, challenge.battleData.armies),
        .battleRewardItemDatas = challenge.battleData.battleRewardItemDatas,
    };
    Events().Emit(EventText::BattleBegin, battle);
}

void ChallengeWindow::Init() {
    UICtrl::Init();
    _challengeItems.Bind(ViewNode("Content/ScrollView/Viewport/Content"), "Prefabs/UI/City/Challenge/ChallengeItem");
    _toggle = &Get<Toggle>("Content/AutoZhaomu/Toggle");
    BindCloseButtons();
    _toggle->onValueChanged.Add([](bool on) { Game().SetAutoZhaomu(on); });
    Hide();
}

void ChallengeWindow::Show(int cityId) {
    _cityId = cityId;
    // The game holds the setting, so the toggle is brought in line at each opening.
    _toggle->SetOn(Game().autoZhaomu);
    _challengeItems.Fill(Cities().GetChallengeList(cityId), &ChallengeItem::Show);
    // The inherited Show makes the window visible once its rows are ready; the class's using
    // declaration keeps it reachable beside this overload.
    Show();
}

}  // namespace kelvarin
