#pragma once

#include "engine/ui/Text.h"

namespace kelvarin {

/// One toast line on its card. It grows, rises while it fades, and goes back to its `TextPromptDialogCtrl`.
class TextPromptItem : public Component {
public:
    void Awake() override;

    void SetText(std::string_view text) { _text->SetText(text); }
    void Show();
    void Hide();

private:
    static constexpr float _showTime = 0.3f;
    static constexpr float _moveTime = 1.5f;

    Routine Play();
    void SetAlpha(float alpha);

    Drawable* _card = nullptr;
    Text* _text = nullptr;
};

}  // namespace kelvarin
