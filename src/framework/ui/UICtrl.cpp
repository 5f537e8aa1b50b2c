/*
 * Hooks callbacks to buttons and event triggers, which are found by their path below a window.
 */
#include "framework/ui/UICtrl.h"

#include "engine/ui/Button.h"

namespace kelvarin {

void BindCloseButtons(Node& window, const std::function<void()>& close) {
    for (const std::string_view path : {"Image", "Content/CloseBtn"}) window.Get<Button>(path).onClick.Add(close);
}

void UICtrl::AddButtonListener(std::string_view viewName, std::function<void()> action) {
    // A child without a Button is only logged and its action dropped, whereas a path that leads
    // nowhere throws.
    auto* button = View<Button>(viewName);
    if (!button) return Log::Warning("UI_manager add_button_listener: not Button Component!");
    button->onClick.Add(std::move(action));
}

void UICtrl::AddEventTriggerPointDown(std::string_view viewName, PointerCallback callback) {
    // Unlike AddButtonListener, this goes through Get, which throws when the child lacks the
    // component. The other AddEventTrigger methods do the same and differ only in the signal they
    // add to.
    Get<EventTrigger>(viewName).onPointerDown.Add(std::move(callback));
}

void UICtrl::AddEventTriggerPointClick(std::string_view viewName, PointerCallback callback) {
    Get<EventTrigger>(viewName).onPointerClick.Add(std::move(callback));
}

void UICtrl::AddEventTriggerBeginDrag(std::string_view viewName, PointerCallback callback) {
    Get<EventTrigger>(viewName).onBeginDrag.Add(std::move(callback));
}

void UICtrl::AddEventTriggerDrag(std::string_view viewName, PointerCallback callback) {
    Get<EventTrigger>(viewName).onDrag.Add(std::move(callback));
}

void UICtrl::AddEventTriggerEndDrag(std::string_view viewName, PointerCallback callback) {
    Get<EventTrigger>(viewName).onEndDrag.Add(std::move(callback));
}

}  // namespace kelvarin
