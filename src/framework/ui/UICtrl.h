#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/EventTrigger.h"

namespace kelvarin {

/// Binds the backdrop "Image" and "Content/CloseBtn" of a window to `close`.
void BindCloseButtons(Node& window, const std::function<void()>& close);

/// Base of the controller of every window, dialog and panel. Whoever makes one calls `Init` once; after that it is only
/// shown and hidden. A path such as "Content/CloseBtn" that leads nowhere throws.
class UICtrl : public Component {
public:
    /// The window's own box, from `Init` on.
    kelvarin::RectTransform* RectTransform = nullptr;

    virtual void Init() { RectTransform = &GetNode().Box(); }
    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }

    Node& ViewNode(std::string_view viewName) const { return At(viewName); }

    /// Null when the child has no such component. For one that has to be there, `Get` throws instead.
    template <class T>
    T* View(std::string_view viewName) const {
        return At(viewName).GetComponent<T>();
    }

    void AddButtonListener(std::string_view viewName, std::function<void()> action);

    /// Binds a method of this controller.
    template <class Self>
    void AddButtonListener(std::string_view viewName, void (Self::*method)()) {
        AddButtonListener(viewName, std::bind_front(method, static_cast<Self*>(this)));
    }

    /// The backdrop "Image" and "Content/CloseBtn" close the window, as they do in every window.
    void BindCloseButtons() {
        kelvarin::BindCloseButtons(GetNode(), [this] { Hide(); });
    }

    using PointerCallback = std::function<void(const PointerEvent&)>;
    void AddEventTriggerPointDown(std::string_view viewName, PointerCallback callback);
    void AddEventTriggerPointClick(std::string_view viewName, PointerCallback callback);
    void AddEventTriggerBeginDrag(std::string_view viewName, PointerCallback callback);
    void AddEventTriggerDrag(std::string_view viewName, PointerCallback callback);
    void AddEventTriggerEndDrag(std::string_view viewName, PointerCallback callback);
};

}  // namespace kelvarin
