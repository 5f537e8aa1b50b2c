#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

class GuajiCanvasCtrl;

/// The screen-off view of an idle run: the battle world is not drawn, and only the clock, the date and the time idled
/// are shown. It hides the bars, effects and numbers with flags of its own that are never saved, so the player's own
/// choice of damage numbers is what a save made meanwhile keeps.
class LightOff : public Component {
public:
    void Init(GuajiCanvasCtrl& guajiCanvasCtrl);
    void Show();
    /// Closes the view and gives back what it hid; a view that is not open changes nothing.
    void LightOnClick();
    void Hide() { GetNode().SetActive(false); }
    void Update() override { Refresh(); }
    void Refresh();

private:
    void SetBattleHidden(bool hidden);

    Text* _time = nullptr;
    Text* _date = nullptr;
    Text* _guajiText = nullptr;
    GuajiCanvasCtrl* _guajiCanvasCtrl = nullptr;
};

/// Lies over the battle while an explored place is fought again and again by itself, until the player leaves or the
/// army falls.
class GuajiCanvasCtrl : public UICtrl {
public:
    void Init() override;
    /// Starts the first battle of a run.
    void Show() override { GuajiBegin(_tansuoId); }
    /// Only says which exploration the next `Show` idles on.
    void Show(int tansuoId) { _tansuoId = tansuoId; }
    void Hide() override;
    void Update() override { _guajiTime += Time::Delta(); }

    void GuajiBegin(int tansuoId);
    void Leave();

    float GuajiTime() const { return _guajiTime; }
    Node& BattleUI() const { return *_battleUI; }

private:
    int _tansuoId = 0;
    Text* _imageText = nullptr;
    LightOff* _lightOff = nullptr;
    float _guajiTime = 0;
    Node* _battleUI = nullptr;
};

}  // namespace kelvarin
