#pragma once

#include "framework/dialogs/TextDialog.h"

namespace kelvarin {

/// The message dialog. It stays until its button, or the screen around it, is tapped.
class DialogCtrl : public TextDialog {
public:
    void Init() override;

    using UICtrl::Show;
    void Show(std::string_view content) { Open(content); }
};

}  // namespace kelvarin
