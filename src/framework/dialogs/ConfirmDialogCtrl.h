#pragma once

#include "framework/Messenger.h"
#include "framework/dialogs/TextDialog.h"

namespace kelvarin {

/// A question with a yes and a no. A second question takes the place of one that is still open.
class ConfirmDialogCtrl : public TextDialog {
public:
    void Init() override;

    using UICtrl::Show;
    /// Yes calls `confirm(index)`.
    void Show(std::string_view dialog, ConfirmCallBack confirm, int index);

    void Yes();
    void No() { Hide(); }

private:
    ConfirmCallBack _confirm;
    int _index = 0;
};

}  // namespace kelvarin
