/*
 * Moves toast lines from a free queue to a waiting queue and starts them one by one. A playing
 * line is in neither until it comes back through HidePopup. A new one is made only when none is
 * free.
 */
#include "framework/dialogs/TextPromptDialogCtrl.h"

#include "engine/assets/Resources.h"

namespace kelvarin {

void TextPromptDialogCtrl::Init() {
    UICtrl::Init();
    _messageItemPrefab = &Resources::Get().LoadTemplate("Prefabs/UI/Pendant/TextPromptItem");
    _popupMesage = &ViewNode("Content");
}

void TextPromptDialogCtrl::ShowPopup(std::string_view text) {
    if (_queue.empty()) {
        _queue.push_back(&_messageItemPrefab->Instantiate(*_popupMesage).Get<TextPromptItem>());
        _queue.back()->Hide();
    }
    _queue.front()->SetText(text);
    _playQueue.push_back(_queue.front());
    _queue.pop_front();
}

void TextPromptDialogCtrl::Clear() {
    for (TextPromptItem* line : std::exchange(_playQueue, {})) HidePopup(*line);
}

void TextPromptDialogCtrl::Update() {
    if (!_isBusy) {
        if (_playQueue.empty()) return;
        _playQueue.front()->Show();
        _playQueue.pop_front();
        _runTime = 0;
    }
    // Tested before the frame's time is added: with frames of 0.2 seconds, a start in frame 1
    // allows the next in frame 4.
    _isBusy = _runTime < _intervalTime;
    _runTime += Time::Delta();
}

}  // namespace kelvarin
