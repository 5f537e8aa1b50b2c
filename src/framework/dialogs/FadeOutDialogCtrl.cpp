/*
 * Fades by lowering the alpha of one black image a little each frame.
 */
#include "framework/dialogs/FadeOutDialogCtrl.h"

namespace kelvarin {

void FadeOutDialogCtrl::Init() {
    UICtrl::Init();
    _image = &Get<Image>();
    _image->color = Color::black.WithAlpha(0);
}

void FadeOutDialogCtrl::Show(float fadeOutTime) {
    _image->color = Color::black;
    _fadeOutTime = std::max(fadeOutTime, 0.0f);
    _currentTime = 0;
    Show();
}

void FadeOutDialogCtrl::Update() {
    // The test is `>`, so a fade of 0 seconds still gets one update, which clears the cover.
    if (!_image || _currentTime > _fadeOutTime) return;
    _currentTime += Time::Delta();
    _image->color.a = _currentTime < _fadeOutTime ? 1 - _currentTime / _fadeOutTime : 0;
}

}  // namespace kelvarin
