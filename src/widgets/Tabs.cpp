/*
 * Gives three kinds of tab their chosen and unchosen looks by recolouring an image and a caption.
 * None of them remembers whether it is chosen; `SelectTab` first resets the whole row and then
 * colours the chosen tab, so `Init` must have run on each tab in the row.
 */
#include "widgets/Tabs.h"

#include "engine/ui/Button.h"
#include "framework/ColorManager.h"

namespace kelvarin {

void Flag::Init() {
    _image = &Get<Image>();
    _text = &Get<Text>("Text");
}

void Flag::Selected() {
    _image->color = Color::white;
    _text->color = Color::white;
}

void Flag::Unselected() {
    _image->color = ColorManager::flagUnselected;
    _text->color = ColorManager::flagTextUnselected;
}

void BeibaoItem::Init(std::function<void()> callBack) {
    _image = &Get<Image>();
    _text = &Get<Text>("Text");
    _callBack = std::move(callBack);
    Get<Button>().onClick.Add([this] {
        // Calling an empty `std::function` throws, so a tab given no action ignores the tap.
        if (_callBack) _callBack();
    });
}

void BeibaoItem::Selected() {
    _image->color = Color::white;
    _text->color = Color::white;
}

void BeibaoItem::UnSelected() {
    // Only the alpha drops to 0; the image component stays in place, and `Selected` brings it back
    // by colour alone.
    _image->color = Color::white.WithAlpha(0);
    _text->color = {47.0f / 255, 47.0f / 255, 47.0f / 255, 1};
}

void AchieveNav::Init() {
    _image = &Get<Image>();
    _text = &Get<Text>("Text");
}

void AchieveNav::Show() {
    _image->color = Color::white;
    _text->color = Color::white;
}

void AchieveNav::Hide() {
    _image->color = Color::white.WithAlpha(0);
    _text->color = Color::Rgb(67, 67, 67);
}

}  // namespace kelvarin
