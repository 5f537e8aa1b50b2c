/*
 * Keeps the typed line as code points and mirrors it into a text node after an edit. SetText goes
 * through Insert, so both obey the same limit and filter. Text still being composed lives in a
 * node of its own until Insert clears it.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/Attributes.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace kelvarin {

std::string InputField::GetText() const {
    return Utf8::Encode(_codes);
}

void InputField::SetText(std::string_view text) {
    _codes.clear();
    Insert(text);
}

void InputField::Insert(std::string_view text) {
    // The limit counts code points, not bytes, and a character that is left out uses up no room.
    while (!text.empty() && std::ssize(_codes) < _maxLength) {
        const char32_t code = Utf8::Take(text);
        if (code >= ' ' && code != 0x7F && code != Utf8::replacement) _codes += code;
    }
    Compose({});
    ShowText();
}

void InputField::Backspace() {
    if (!_codes.empty()) _codes.pop_back();
    ShowText();
}

void InputField::Compose(std::string_view text) {
    _composition->SetText(text);
}

bool InputField::IsComposing() const {
    return !_composition->GetText().empty();
}

void InputField::ShowText() {
    _text->SetText(GetText());
    _lastEdit = Time::Now();
}

void InputField::Configure(Attributes& attributes) {
    attributes.Read("maxLength", _maxLength);
}

void InputField::Awake() {
    _line = &At("Viewport/Line");
    _caret = &_line->At("Caret");
    _text = &_line->Get<Text>("Text");
    _composition = &_line->Get<Text>("Composition");
    _placeholder = &At("Viewport/Placeholder");
}

void InputField::OnDisable() {
    if (Input::Get().Focus() == this) Input::Get().SetFocus(nullptr);
}

void InputField::LateUpdate() {
    const bool focused = Input::Get().Focus() == this;
    _placeholder->SetActive(_codes.empty() && !focused);
    // Counting from the last edit or click keeps the caret lit right after either: at 0.3 seconds
    // it shows, at 0.7 it does not.
    _caret->opacity = focused && glm::fract(Time::Now() - _lastEdit) < 0.5 ? 1 : 0;

    // A line that is too long slides out to the left, so that its end stays in sight.
    Canvas::UpdateLayout();
    _line->position.x = std::min(0.0f, _line->Parent()->Box().Size().x - _line->Box().Size().x);
}

void InputField::OnPointerClick(const PointerEvent&) {
    Input::Get().SetFocus(this);
    _lastEdit = Time::Now();
}

}  // namespace kelvarin
