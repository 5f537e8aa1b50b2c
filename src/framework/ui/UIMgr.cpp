/*
 * Finds the canvas and its layers once, in Init, then makes and destroys windows and views on
 * them. Names tie the two halves together: the last segment of a template's path is the node name
 * that removal searches for, and it also leads to the class of the controller.
 */
#include "framework/ui/UIMgr.h"

#include "engine/core/Strings.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

namespace kelvarin {

void UIMgr::Init() {
    canvas = Scene::Get().Find("Canvas");
    if (!canvas) {
        Log::Warning("UI manager load  Canvas failed!!!!!");
        throw Failure("the scene has no canvas");
    }
    // The layer pointers taken below are kept for good, so they depend on the canvas outliving a
    // change of scene.
    canvas->KeepAcrossScenes();
    _emptyTransform = &canvas->At("EmptyLayer");
    _gamneTransform = &canvas->At("GameLayer");
    _joyStickTransfrom = &canvas->At("JoyStickLayer");
    _windowTransfrom = &canvas->At("WindowLayer");
    _promptTransfrom = &canvas->At("PromptLayer");
}

UICtrl* UIMgr::ShowUIWindow(std::string_view uiWindowPath, CanvasLayer canvasLayer) {
    const Node& window = Instantiate(uiWindowPath, GetCanvasLayerTransform(canvasLayer));
    return dynamic_cast<UICtrl*>(ComponentRegistry::Get().FindOn(window, window.name + "Ctrl"));
}

void UIMgr::ClearAllUIWindow() {
    // The joystick's layer is spared, because TouchManager holds on to the controller it got in
    // Init.
    ClearUIWindow(CanvasLayer::Game);
    ClearUIWindow(CanvasLayer::Window);
}

Node& UIMgr::GetCanvasLayerTransform(CanvasLayer layer) const {
    switch (layer) {
        case CanvasLayer::JoyStick: return *_joyStickTransfrom;
        case CanvasLayer::Window: return *_windowTransfrom;
        case CanvasLayer::Prompt: return *_promptTransfrom;
        // ClearUIWindow(CanvasLayer::Empty) therefore clears the Game layer; the real empty layer
        // is reached through EmptyLayer().
        default: return *_gamneTransform;
    }
}

void UIMgr::RemoveUIWindow(std::string_view path) {
    if (Node* window = Scene::Get().Find(LastSegment(path))) window->Destroy();
}

Component& UIMgr::ShowUIView(std::string_view viewPath, Node* parent) {
    const std::string className = fmt::format("{}_UICtrl", LastSegment(viewPath));
    // Looked up before anything is instantiated, so that an unknown class throws without leaving a
    // node behind.
    const ComponentFactory factory = ComponentRegistry::Get().FindFactory(className);
    if (!factory) throw Failure("there is no component {}", className);
    return Instantiate(viewPath, parent ? *parent : *canvas).AddComponent(factory());
}

void UIMgr::RemoveUIView(std::string_view viewPath) {
    if (Node* view = canvas->Find(LastSegment(viewPath))) view->Destroy();
}

void UIMgr::ClearGame() {
    if (Node* game = canvas->Find("Game")) game->DestroyChildren();
}

}  // namespace kelvarin
