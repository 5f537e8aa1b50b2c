/*
 * Runs the overlay of an idle battle and the dark view that can be opened over it. `GuajiBegin`
 * starts each battle by emitting `BattleBegin`, and is itself called by `Show` or by the event
 * `GuajiTansuoContinue`. The idle time adds up across those battles until `Hide` clears it.
 * `LightOff` reads that time back through its pointer to the canvas, so it needs `Init` before
 * anything else.
 */
#include "world/GuajiCanvasCtrl.h"

#include "battle/BattleResult.h"
#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"
#include "world/TansuoBattle.h"

namespace kelvarin {

void LightOff::Init(GuajiCanvasCtrl& guajiCanvasCtrl) {
    _guajiCanvasCtrl = &guajiCanvasCtrl;
    _time = &Get<Text>("Time");
    _date = &Get<Text>("Date");
    _guajiText = &Get<Text>("GuajiTime");
    Get<Button>("LightOn").onClick.Add([this] { LightOnClick(); });
    // A new scene starts with the view closed, whatever the last one was left with.
    Game().Camera().SetEnabled(true);
    GameManager& game = Game();
    game.hideBattleDamage = game.hideBattleBlood = game.hideBattleSpecial = false;
    Hide();
}

void LightOff::Show() {
    // Without a live camera the world is not drawn at all.
    Game().Camera().SetEnabled(false);
    _guajiCanvasCtrl->BattleUI().SetActive(false);
    SetBattleHidden(true);
    // Fills in the texts before the node is active, so that the view does not open with those of
    // its last use.
    Refresh();
    GetNode().SetActive(true);
}

void LightOff::LightOnClick() {
    // `GuajiCanvasCtrl::Hide` calls this whether or not the view is open. Without the check it
    // would switch the camera and the battle UI on and emit a refresh each time.
    if (!GetNode().IsActive()) return;
    Game().Camera().SetEnabled(true);
    _guajiCanvasCtrl->BattleUI().SetActive(true);
    SetBattleHidden(false);
    Hide();
}

void LightOff::SetBattleHidden(bool hidden) {
    GameManager& game = Game();
    game.hideBattleDamage = hidden;
    game.hideBattleBlood = hidden;
    game.hideBattleSpecial = hidden;
    // The event carries whether the things are visible, the opposite of `hidden`, and goes out
    // after the flags are set.
    Events().Emit(EventText::RefreshBloodAndSpecial, !hidden);
}

void LightOff::Refresh() {
    _time->SetText(GameUtils::ClockTime());
    _date->SetText(GameUtils::ClockDate());
    _guajiText->SetText("挂机时间：" + GameUtils::TimeFormat(_guajiCanvasCtrl->GuajiTime()));
}

void GuajiCanvasCtrl::Init() {
    UICtrl::Init();
    _battleUI = &ViewNode("BattleUI");
    _imageText = &Get<Text>("BattleUI/PauseImage/Text");
    _lightOff = &Get<LightOff>("LightOff");
    _lightOff->Init(*this);
    AddButtonListener("BattleUI/Leave", &GuajiCanvasCtrl::Leave);
    AddButtonListener("BattleUI/Beibao", [] { Dialogs().ShowBeibao(); });
    AddButtonListener("BattleUI/LightOff/Text", [this] { _lightOff->Show(); });
    GetNode().SetActive(false);
    Events().AddListener(EventText::GuajiTansuoContinue, {this, &GuajiCanvasCtrl::GuajiBegin});
}

void GuajiCanvasCtrl::Hide() {
    _guajiTime = 0;
    // Closes the dark view first, which gives the camera, the battle UI and the battle flags back
    // before the overlay goes.
    _lightOff->LightOnClick();
    UICtrl::Hide();
}

void GuajiCanvasCtrl::GuajiBegin(int tansuoId) {
    // Remembered so that a later `Show` without an id starts the same exploration.
    _tansuoId = tansuoId;
    GetNode().SetActive(true);
    // Set again for each battle, because `Main::BattleEnd` allows sleep after every one.
    Screen::Get().sleepAllowed = false;
    Events().Emit(EventText::BattleBegin,
                  TansuoBattle(BattleType::挂机, _tansuoId, Cities().GetRandomTansuoItemData(tansuoId)));
}

void GuajiCanvasCtrl::Leave() {
    // Leaving counts as a defeat: `Main::BattleLose` brings the map back and reports that the idle
    // run has ended.
    Events().Emit(EventText::BattleEnd, BattleResultType::Lose);
    Hide();
}

}  // namespace kelvarin
