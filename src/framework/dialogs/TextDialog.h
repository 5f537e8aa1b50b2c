#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/PopIn.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// What the message, the confirmation and the short prompt share: a box "Content" that pops in with one text.
class TextDialog : public UICtrl {
public:
    /// Leaves the dialog hidden.
    void Init() override;
    void Update() override { _popIn.Advance(); }

protected:
    /// Starts anew if the dialog is open already.
    void Open(std::string_view text);

    Text* _content = nullptr;
    PopIn _popIn;
};

}  // namespace kelvarin
