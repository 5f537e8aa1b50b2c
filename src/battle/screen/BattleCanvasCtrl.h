#pragma once

#include "battle/BattleResult.h"
#include "data/cities/BattleData.h"
#include "framework/ui/PopIn.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

class BattleRole;
class BattleSpecial;
class Blood;
class DamageShow;
class Text;

/// The buttons of a running fight: pause, leave and help.
class BattleUI : public UICtrl {
public:
    void Init() override;
    void Show() override;
    void Refresh();
    void Pause();
    void Leave();
    void Leave(int index);
    void Dialog();

private:
    Text* _pauseText = nullptr;
    Node* _pauseImage = nullptr;
};

/// The window of a lost fight.
class Lose : public UICtrl {
public:
    void Init() override;
    void Show() override;
    void LoseClose();
    void Update() override { _popIn.Advance(); }

private:
    PopIn _popIn;
};

/// The window of a won fight, with what it brought.
class Win : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(const BattleReward& battleReward);
    void WinClose();
    void Update() override { _popIn.Advance(); }

private:
    void ShowItems();
    BattleReward _battleReward;
    Node* _itemContent = nullptr;
    bool _receiveReward = false;
    PopIn _popIn;
};

/// The window of a boss beaten again at a chosen level.
class ZaizhanWin : public UICtrl {
public:
    void Init() override;
    using UICtrl::Show;
    void Show(const BattleData& battleData);
    void WinClose();

private:
    Text* _text = nullptr;
};

/// What the player sees over a fight: bars, numbers, pop-ups, the buttons and the result windows.
class BattleCanvasCtrl : public UICtrl {
public:
    void Init() override;
    void Show() override;
    void WinShow(const BattleReward& battleReward);
    void LoseShow();
    void ZaizhanWinShow(const BattleData& battleData);
    void HideAllWindow();
    void HideBattleBtn();
    void ShowBattleBtn();
    void CreateBlood(BattleRole& battleRole);
    void RecoveryAllBloodItem();
    void PlayBattleSpecial(BattleRole& battleRole);
    void SpecialOver();
    void RefreshBloold();
    void RefreshBattleSpecial();
    std::string_view ShowDamageShowText() const;
    void SwitchDamageShowClick();

    kelvarin::Blood& Blood() const { return *_blood; }
    kelvarin::BattleSpecial& BattleSpecial() const { return *_battleSpecial; }
    kelvarin::DamageShow& DamageShow() const { return *_damgeShow; }

private:
    void RefreshBloodAndSpecial(bool shown);

    Win* _win = nullptr;
    Lose* _lose = nullptr;
    ZaizhanWin* _zaizhanWin = nullptr;
    kelvarin::Blood* _blood = nullptr;
    kelvarin::DamageShow* _damgeShow = nullptr;
    Text* _damageShowText = nullptr;
    BattleUI* _battleUI = nullptr;
    kelvarin::BattleSpecial* _battleSpecial = nullptr;
    Node* _battleSpecialLow = nullptr;
};

}  // namespace kelvarin
