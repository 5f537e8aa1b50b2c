#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// Lies over a fight with the training dummy: what the dummy is made of, a small window to change it while the fight
/// goes on, and the way out.
class MuzhuangCanvasCtrl : public UICtrl {
public:
    void Init() override;
    void Show() override;

    void RefreshDefShow();
    void SetingWindowShow();
    void CloseSettingWindow() { _settingWindow->SetActive(false); }
    void SaveDef();
    void Leave();

private:
    Text* _defShow = nullptr;
    Node* _settingWindow = nullptr;
    Dropdown* _raceType = nullptr;
    Dropdown* _defType = nullptr;
    InputField* _defValue = nullptr;
};

}  // namespace kelvarin
