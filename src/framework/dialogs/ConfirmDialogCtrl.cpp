#include "framework/dialogs/ConfirmDialogCtrl.h"

namespace kelvarin {

void ConfirmDialogCtrl::Init() {
    TextDialog::Init();
    AddButtonListener("Content/Yes", &ConfirmDialogCtrl::Yes);
    AddButtonListener("Content/No", &ConfirmDialogCtrl::No);
}

void ConfirmDialogCtrl::Show(std::string_view dialog, ConfirmCallBack confirm, int index) {
    Open(dialog);
    _confirm = std::move(confirm);
    _index = index;
}

void ConfirmDialogCtrl::Yes() {
    Hide();
    // Taken out first, because the callback may ask the next question.
    if (const ConfirmCallBack confirm = std::exchange(_confirm, {})) confirm(_index);
}

}  // namespace kelvarin
