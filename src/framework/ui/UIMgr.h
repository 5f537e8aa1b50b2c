#pragma once

#include <string_view>

#include "engine/core/Failure.h"
#include "framework/SceneSingleton.h"
#include "framework/ui/UICtrl.h"

namespace kelvarin {

/// The layers of the canvas, back to front. A window that is meant for `Empty` goes to `Game`.
enum class CanvasLayer { Empty, Game, JoyStick, Window, Prompt };

/// Keeps the canvas and its layers, and makes windows on them from their templates.
class UIMgr : public SceneSingleton<UIMgr> {
public:
    Node* canvas = nullptr;

    /// Throws when the scene has no "Canvas".
    void Init();

    /// Makes the window, last on its layer, and returns its controller: for a template named X the component of the
    /// class XCtrl, or null. The caller initialises and shows it.
    UICtrl* ShowUIWindow(std::string_view uiWindowPath, CanvasLayer canvasLayer);

    /// The same for a caller who knows the controller's class; throws when the window has another.
    template <class Ctrl>
    Ctrl& ShowUIWindow(std::string_view uiWindowPath, CanvasLayer canvasLayer) {
        if (auto* controller = dynamic_cast<Ctrl*>(ShowUIWindow(uiWindowPath, canvasLayer))) return *controller;
        throw Failure("{} has no {}", uiWindowPath, TypeName<Ctrl>());
    }

    /// Empties the Game and the Window layer, as every scene entry does.
    void ClearAllUIWindow();
    void ClearUIWindow(CanvasLayer layer) { GetCanvasLayerTransform(layer).DestroyChildren(); }
    Node& GetCanvasLayerTransform(CanvasLayer layer) const;

    /// Where pooled item cells wait until a grid first borrows them.
    Node& EmptyLayer() const { return *_emptyTransform; }

    void RemoveUIWindow(std::string_view path);
    /// Makes a template named X under `parent`, by default the canvas, and adds a component of the class X_UICtrl.
    Component& ShowUIView(std::string_view viewPath, Node* parent = nullptr);
    void RemoveUIView(std::string_view viewPath);
    void RemoveAllViews() { canvas->DestroyChildren(); }
    void ClearGame();

    void SetBuffDataPool(Node* pool) { _buffDataPool = pool; }
    Node* BuffDataPool() const { return _buffDataPool.Get(); }

private:
    Node* _emptyTransform = nullptr;
    Node* _gamneTransform = nullptr;
    Node* _joyStickTransfrom = nullptr;
    Node* _windowTransfrom = nullptr;
    Node* _promptTransfrom = nullptr;
    Ref<Node> _buffDataPool;
};

}  // namespace kelvarin
