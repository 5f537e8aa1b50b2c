/*
 * Closes itself by the pop-in's own clock, which opening restarts and each update advances.
 */
#include "framework/dialogs/ShowCtrl.h"

#include "engine/ui/Image.h"

namespace kelvarin {

void ShowCtrl::Init() {
    TextDialog::Init();
    // Binds again, now with the box's image beside the text.
    _popIn.Bind(ViewNode("Content"), {_content, &Get<Image>("Content")});
    AddButtonListener("Image", &UICtrl::Hide);
    AddButtonListener("Content", &UICtrl::Hide);
}

void ShowCtrl::Update() {
    TextDialog::Update();
    if (_popIn.CurrentTime() > PopIn::animeTime + _continueTime) Hide();
}

}  // namespace kelvarin
