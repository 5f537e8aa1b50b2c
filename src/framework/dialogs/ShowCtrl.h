#pragma once

#include "framework/dialogs/TextDialog.h"

namespace kelvarin {

/// The short prompt: a box that goes away by itself after a moment, or at a tap.
class ShowCtrl : public TextDialog {
public:
    void Init() override;
    void Update() override;

    using UICtrl::Show;
    void Show(std::string_view content) { Open(content); }

private:
    /// How long it stays once it has popped in.
    static constexpr float _continueTime = 1;
};

}  // namespace kelvarin
