#pragma once

#include <string>

#include "engine/input/PointerHandler.h"

namespace kelvarin {

class Text;

/// One line of text that the player types. A tap gives it the keyboard, and writing goes on at the end of the line.
class InputField : public PointerHandler {
public:
    /// Always valid UTF-8.
    std::string GetText() const;
    void SetText(std::string_view text);

    /// Adds as much as there is room for, leaving out line ends and other control characters.
    void Insert(std::string_view text);
    /// Removes the last character, however many bytes it has.
    void Backspace();
    /// Shows what an input method has so far; it is not part of the text.
    void Compose(std::string_view text);
    bool IsComposing() const;

    void Configure(Attributes& attributes) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void ShowText();

    std::u32string _codes;
    int _maxLength = 64;
    double _lastEdit = 0;
    Node* _line = nullptr;
    Node* _caret = nullptr;
    Node* _placeholder = nullptr;
    Text* _text = nullptr;
    Text* _composition = nullptr;
};

}  // namespace kelvarin
