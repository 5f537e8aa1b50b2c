#include "framework/dialogs/TextPromptItem.h"

#include "framework/dialogs/TextPromptDialogCtrl.h"

namespace kelvarin {

namespace {

constexpr float fullScale = 1.2f;
constexpr float startHeight = 50;
constexpr float rise = 50;
/// The card stays solid until its text is this faint, so that what is behind it does not show through the words.
constexpr float cardFadesBelow = 0.3f;

}  // namespace

void TextPromptItem::Awake() {
    _card = &Get<Drawable>();
    _text = &Get<Text>("Text");
}

void TextPromptItem::Show() {
    // The lines stand in a column with the newest lowest, so that no card covers another.
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    StartRoutine(Play());
}

void TextPromptItem::Hide() {
    GetNode().SetActive(false);
}

void TextPromptItem::SetAlpha(float alpha) {
    _text->color.a = alpha;
    _card->color.a = Clamp01(alpha / cardFadesBelow);
}

Routine TextPromptItem::Play() {
    Node& line = GetNode();
    line.position = {0, startHeight};
    SetAlpha(1);
    for (float t = 0; t < _showTime;) {
        line.scale = Vec2{fullScale * t / _showTime};
        t += Time::Delta();
        co_await NextFrame{};
    }
    for (float t = 0; t < _moveTime;) {
        line.position.y = startHeight + rise * t / _moveTime;
        SetAlpha(1 - t / _moveTime);
        t += Time::Delta();
        co_await NextFrame{};
    }
    Hide();
    line.GetComponentInParents<TextPromptDialogCtrl>()->HidePopup(*this);
}

}  // namespace kelvarin
