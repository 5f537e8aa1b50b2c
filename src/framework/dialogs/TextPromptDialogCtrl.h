#pragma once

#include <deque>

#include "framework/dialogs/TextPromptItem.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

struct Template;

/// The toast lines: short news that floats up and fades, one line after another, and takes no touch.
class TextPromptDialogCtrl : public UICtrl {
public:
    void Init() override;
    void Update() override;

    void ShowPopup(std::string_view text);
    /// Takes back a line that has finished.
    void HidePopup(TextPromptItem& messageItem) { _queue.push_back(&messageItem); }
    /// Drops the lines that have not started.
    void Clear();

private:
    /// The least time between the starts of two lines.
    static constexpr float _intervalTime = 0.3f;

    Node* _popupMesage = nullptr;
    const Template* _messageItemPrefab = nullptr;
    /// The lines that are free, and those that wait for their turn.
    std::deque<TextPromptItem*> _queue;
    std::deque<TextPromptItem*> _playQueue;
    bool _isBusy = false;
    float _runTime = 0;
};

}  // namespace kelvarin
