/*
 * Shows the training dummy's race, defence type and defence value, which live in GameManager, and
 * lets the player change them during the fight. Show refreshes the summary and closes the edit
 * window. SetingWindowShow copies the game's values into the controls, and SaveDef writes them
 * back and raises events for the enemies. Leave ends the fight as a loss.
 */
#include "world/MuzhuangCanvasCtrl.h"

#include "battle/BattleResult.h"
#include "data/player/GameManager.h"
#include "data/roles/CombatTypes.h"
#include "engine/core/Strings.h"
#include "framework/events/EventManager.h"

namespace kelvarin {

namespace {

/// A value outside the enumeration shows as its number.
template <class Enum>
std::string NameOf(int value) {
    const auto known = Name(static_cast<Enum>(value));
    return known.empty() ? std::to_string(value) : std::string(known);
}

}  // namespace

void MuzhuangCanvasCtrl::Init() {
    UICtrl::Init();
    _defShow = &Get<Text>("DefShow");
    _settingWindow = &ViewNode("SettingWindow");
    _raceType = &Get<Dropdown>("SettingWindow/Content/RaceType/Dropdown");
    _defType = &Get<Dropdown>("SettingWindow/Content/DefType/Dropdown");
    _defValue = &Get<InputField>("SettingWindow/Content/DefValue/InputField");
    AddButtonListener("Setting", &MuzhuangCanvasCtrl::SetingWindowShow);
    AddButtonListener("Leave", &MuzhuangCanvasCtrl::Leave);
    AddButtonListener("SettingWindow/Image", &MuzhuangCanvasCtrl::CloseSettingWindow);
    AddButtonListener("SettingWindow/Content/CloseBtn", &MuzhuangCanvasCtrl::CloseSettingWindow);
    AddButtonListener("SettingWindow/Content/Btn", &MuzhuangCanvasCtrl::SaveDef);
    Hide();
}

void MuzhuangCanvasCtrl::Show() {
    RefreshDefShow();
    // Leave does not close the edit window, so it is closed here before the screen comes back.
    CloseSettingWindow();
    UICtrl::Show();
}

void MuzhuangCanvasCtrl::RefreshDefShow() {
    const GameManager& game = Game();
    _defShow->SetText(fmt::format("种族：{}\n防御类型：{}\n防御值：{}", NameOf<RaceType>(game.raceType),
                                  NameOf<DefType>(game.defType), game.defValue));
}

void MuzhuangCanvasCtrl::SetingWindowShow() {
    const GameManager& game = Game();
    // The dropdowns are set by number, so their options have to stand in the order of the
    // enumerations' values.
    _raceType->SetValue(game.raceType);
    _defType->SetValue(game.defType);
    _defValue->SetText(std::to_string(game.defValue));
    _settingWindow->SetActive(true);
}

void MuzhuangCanvasCtrl::SaveDef() {
    GameManager& game = Game();
    game.raceType = _raceType->Value();
    game.defType = _defType->Value();
    const auto value = ParseNumber<int>(_defValue->GetText());
    if (!value) return;
    game.defValue = *value;
    // The values are stored before the events go out, so a listener that reads GameManager gets
    // the new ones.
    Events().Emit(EventText::RefreshEnemyDefType);
    Events().Emit(EventText::RefreshEnemyRaceType);
    Events().Emit(EventText::RefreshEnemyDefValue);
    RefreshDefShow();
    CloseSettingWindow();
}

void MuzhuangCanvasCtrl::Leave() {
    Events().Emit(EventText::BattleEnd, BattleResultType::Lose);
    Hide();
}

}  // namespace kelvarin
