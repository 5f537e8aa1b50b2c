/*
 * Wires two buttons, the surrounding image and the box's own, to hiding.
 */
#include "framework/dialogs/DialogCtrl.h"

namespace kelvarin {

void DialogCtrl::Init() {
    TextDialog::Init();
    AddButtonListener("Image", &UICtrl::Hide);
    AddButtonListener("Content/Btn", &UICtrl::Hide);
}

}  // namespace kelvarin
