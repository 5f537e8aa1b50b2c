#include "battle/screen/BattleCanvasCtrl.h"

#include "battle/Battle.h"
#include "battle/screen/BattleSpecial.h"
#include "battle/screen/BloodItem.h"
#include "battle/screen/DamageShow.h"
#include "data/cities/CityManager.h"
#include "data/player/GameManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/Messenger.h"
#include "framework/Param.h"
#include "framework/events/EventManager.h"
#include "widgets/ItemItem.h"

namespace kelvarin {

void BattleCanvasCtrl::Init() {
    _win = &Get<Win>("Win");
    _lose = &Get<Lose>("Lose");
    _zaizhanWin = &Get<ZaizhanWin>("ZaizhanWin");
    _blood = &Get<kelvarin::Blood>("Blood");
    _damgeShow = &Get<kelvarin::DamageShow>("DamageShow");
    _damageShowText = &Get<Text>("SwitchDamageShow/Text");
    _battleUI = &Get<BattleUI>("BattleUI");
    _battleSpecial = &Get<kelvarin::BattleSpecial>("BattleSpecial");
    _battleSpecialLow = &At("BattleSpecialLow");

    _win->Init();
    _lose->Init();
    _zaizhanWin->Init();
    _blood->Init();
    _battleUI->Init();
    _battleSpecial->Init(*_battleSpecialLow);
    _damgeShow->Init();

    AddButtonListener("SwitchDamageShow", &BattleCanvasCtrl::SwitchDamageShowClick);
    Events().AddListener(EventText::RefreshBloodAndSpecial, {this, &BattleCanvasCtrl::RefreshBloodAndSpecial});
    Hide();
    UICtrl::Init();
}

void BattleCanvasCtrl::Show() {
    _battleUI->Show();
    _damageShowText->SetText(ShowDamageShowText());
    RefreshBloold();
    RefreshBattleSpecial();
    UICtrl::Show();
}

void BattleCanvasCtrl::WinShow(const BattleReward& battleReward) {
    HideAllWindow();
    _win->Show(battleReward);
    Show();
}

void BattleCanvasCtrl::LoseShow() {
    HideAllWindow();
    _lose->Show();
    Show();
}

void BattleCanvasCtrl::ZaizhanWinShow(const BattleData& battleData) {
    HideAllWindow();
    _zaizhanWin->Show(battleData);
    Show();
}

void BattleCanvasCtrl::HideAllWindow() {
    _win->Hide();
    _lose->Hide();
    _zaizhanWin->Hide();
    Hide();
}

void BattleCanvasCtrl::HideBattleBtn() {
    _battleUI->Hide();
}

void BattleCanvasCtrl::ShowBattleBtn() {
    _battleUI->Show();
}

void BattleCanvasCtrl::CreateBlood(BattleRole& battleRole) {
    _blood->CreateBuffBloodItems(battleRole);
}

void BattleCanvasCtrl::RecoveryAllBloodItem() {
    _blood->RecoveryAllBloodItem();
    _damgeShow->RecoveryAllDamageItem();
}

void BattleCanvasCtrl::PlayBattleSpecial(BattleRole& battleRole) {
    _battleSpecial->PlayBattleSpecial(battleRole);
}

void BattleCanvasCtrl::SpecialOver() {
    _battleSpecial->OverPlayingSpecial();
}

void BattleCanvasCtrl::RefreshBloold() {
    if (Game().hideBattleBlood) {
        _blood->Hide();
    } else {
        _blood->Show();
    }
}

void BattleCanvasCtrl::RefreshBattleSpecial() {
    const bool hidden = Game().hideBattleSpecial;
    _battleSpecial->GetNode().SetActive(!hidden);
    _battleSpecialLow->SetActive(!hidden);
    if (hidden) _battleSpecial->OverPlayingSpecial();
}

std::string_view BattleCanvasCtrl::ShowDamageShowText() const {
    return Game().showDamage ? "隐藏伤害" : "显示伤害";
}

void BattleCanvasCtrl::SwitchDamageShowClick() {
    GameManager& game = Game();
    game.showDamage = !game.showDamage;
    Log::Info("Battle Canvas Ctrl switch => showDamage:!=");
    _damageShowText->SetText(ShowDamageShowText());
}

void BattleCanvasCtrl::RefreshBloodAndSpecial(bool shown) {
    RefreshBloold();
    RefreshBattleSpecial();
    if (Game().hideBattleDamage) _damgeShow->RecoveryAllDamageItem();
    // The switch goes with its caption: without one it would still be drawn, as an empty button.
    At("SwitchDamageShow").SetActive(shown);
}

// The buttons

void BattleUI::Init() {
    UICtrl::Init();
    _pauseText = &Get<Text>("Pause/Text");
    _pauseImage = &At("PauseImage");
    AddButtonListener("Pause", [this] { Pause(); });
    AddButtonListener("Leave", [this] { Leave(); });
    AddButtonListener("Icon", &BattleUI::Dialog);
}

void BattleUI::Show() {
    Refresh();
    UICtrl::Show();
}

void BattleUI::Refresh() {
    const Battle* battle = Game().Battle();
    const bool held = battle && battle->IsPause();
    _pauseText->SetText(held ? "继续" : "暂停");
    _pauseImage->SetActive(held);
}

void BattleUI::Pause() {
    const Battle* battle = Game().Battle();
    Events().Emit(battle && battle->IsPause() ? EventText::BattlePauseRemove : EventText::BattlePause);
    Refresh();
}

void BattleUI::Leave() {
    Messenger::Get().Confirm(
        "是否放弃此次战斗？", [this](int index) { Leave(index); }, 0);
}

void BattleUI::Leave(int) {
    Events().Emit(EventText::BattleLeave);
}

void BattleUI::Dialog() {
    Messenger::Get().Dialog(
        fmt::format("击杀单位后，存活的我方单位按照所占用人口的比例分配经验\n（主角 = {}人口）", Param::playerRenkou));
    Pause();
}

// The result windows

void Lose::Init() {
    UICtrl::Init();
    _popIn.Bind(At("Content"));
    AddButtonListener("Content/CloseBtn", &Lose::LoseClose);
    Hide();
}

void Lose::Show() {
    _popIn.Start();
    UICtrl::Show();
}

void Lose::LoseClose() {
    Events().Emit(EventText::BattleEnd, BattleResultType::Lose);
    Hide();
}

void Win::Init() {
    UICtrl::Init();
    _popIn.Bind(At("Content"));
    _itemContent = &At("Content/ItemContent");
    AddButtonListener("Content/CloseBtn", &Win::WinClose);
    Hide();
}

void Win::Show(const BattleReward& battleReward) {
    _battleReward = battleReward;
    _receiveReward = false;
    ShowItems();
    ItemCells().Lend(*_itemContent, [this] { ShowItems(); });
    _popIn.Start();
    UICtrl::Show();
}

void Win::ShowItems() {
    constexpr int cells = 6;
    ItemCells().Fill(*_itemContent, cells, _battleReward.items, ItemClickType::仅查看);
}

void Win::WinClose() {
    Events().Emit(EventText::BattleEnd, BattleResultType::Win);
    Hide();
}

void ZaizhanWin::Init() {
    UICtrl::Init();
    _text = &Get<Text>("Content/Text");
    AddButtonListener("Content/CloseBtn", &ZaizhanWin::WinClose);
    Hide();
}

void ZaizhanWin::Show(const BattleData& battleData) {
    const int level = battleData.armies.empty() ? 0 : battleData.armies.front().level;
    _text->SetText(fmt::format("挑战 <color=#A62A2A>{}</color> 级 <color=#A62A2A>{}</color> 成功", level,
                               Cities().ChallengeName(battleData.battleItemId)));
    UICtrl::Show();
}

void ZaizhanWin::WinClose() {
    Events().Emit(EventText::BattleEnd, BattleResultType::Win);
    Hide();
}

}  // namespace kelvarin
