#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// A black cover over the whole screen that fades away. It is always there and lets every touch through.
class FadeOutDialogCtrl : public UICtrl {
public:
    void Init() override;
    void Update() override;

    using UICtrl::Show;
    void Show(float fadeOutTime);

private:
    Image* _image = nullptr;
    float _currentTime = 0;
    float _fadeOutTime = 0;
};

}  // namespace kelvarin
