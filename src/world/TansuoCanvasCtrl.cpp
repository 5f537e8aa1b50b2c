/*
 * Plays an exploration as a queue of drawn steps: Show(tansuoId) fills it, Forward shows the front
 * step, and Go takes that step off and starts its battle. Once the last fight has begun the queue
 * is empty, so IsSuccess has to be asked before Forward is called again.
 */
#include "world/TansuoCanvasCtrl.h"

#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "dialogs/DialogManager.h"
#include "framework/events/EventManager.h"
#include "framework/utils/GameUtils.h"
#include "world/TansuoBattle.h"

namespace kelvarin {

void TansuoCanvasCtrl::Init() {
    UICtrl::Init();
    _tansuoItemDatas.clear();
    _title = &Get<Text>("Content/Title/Text");
    _descText = &Get<Text>("Content/Desc");
    _background = &Get<Image>();
    AddButtonListener("Content/Btn", &TansuoCanvasCtrl::Go);
    AddButtonListener("Content/ReturnBtn", &TansuoCanvasCtrl::Return);
    Hide();
}

void TansuoCanvasCtrl::Show(int tansuoId) {
    _index = 0;
    _tansuoId = tansuoId;
    const std::vector<TansuoItemData> steps = Cities().DrawTansuoSteps(tansuoId);
    _tansuoItemDatas.assign(steps.begin(), steps.end());
    Forward();
}

void TansuoCanvasCtrl::Forward() {
    // Show sets this to 0, so the first step's title ends in (1).
    ++_index;
    const TansuoItemData& step = _tansuoItemDatas.front();
    _title->SetText(fmt::format("{}({})", Cities().TansuoName(_tansuoId), _index));
    _descText->SetText(step.desc);
    _background->SetSprite(Game().battleEnvSprites[Cities().tansuoDatas[_tansuoId].battleEnvType]);
    Show();
}

void TansuoCanvasCtrl::Go() {
    // Without a role that can fight, the step stays at the front and can be tried again.
    if (!Game().HasBattleRole(BattleType::探索, _tansuoId)) return Dialogs().Dialog("没有可参战角色");
    // A copy, because pop_front destroys the element that the battle is built from.
    const TansuoItemData step = _tansuoItemDatas.front();
    _tansuoItemDatas.pop_front();
    Events().Emit(EventText::BattleBegin, TansuoBattle(BattleType::探索, _tansuoId, step));
}

void TansuoCanvasCtrl::Return() {
    Events().Emit(EventText::TansuoReturn);
}

void TansuoCanvasCtrl::Clear() {
    _tansuoItemDatas.clear();
    Hide();
}

}  // namespace kelvarin
