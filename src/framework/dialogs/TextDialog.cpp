/*
 * Looks up the text once, then for each opening swaps the words and restarts the pop-in.
 */
#include "framework/dialogs/TextDialog.h"

namespace kelvarin {

void TextDialog::Init() {
    UICtrl::Init();
    _content = &Get<Text>("Content/Text");
    _popIn.Bind(ViewNode("Content"), {_content});
    Hide();
}

void TextDialog::Open(std::string_view text) {
    _content->SetText(text);
    _popIn.Start();
    Show();
}

}  // namespace kelvarin
