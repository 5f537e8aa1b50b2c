/*
 * Answers what a touch could reach right now, by walking the scene's nodes and asking the canvas
 * which node lies at a point. A control counts only if that hit test agrees, so whatever is
 * covered by a window drops out by itself. Nothing is kept between calls: the node pointers
 * returned are good only until the scene changes, so ask again after each input.
 */
#include "monkey/Sight.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Canvas.h"
#include "support/Drive.h"

namespace kelvarin::Sight {

namespace {

// One live handler that takes a press is enough, whatever the node's other components do.
bool TakesPress(const Node& node) {
    for (const auto& component : node.Components())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get()))
            if (handler->IsLive() && handler->TakesPress()) return true;
    return false;
}

// Adds parents before their children, in the order of the tree, so that a seeded pick finds the
// same control again. An inactive node hides all below it, but one that cannot be touched does
// not: its children are still tried.
void Gather(Node& node, std::vector<Node*>& found) {
    if (!node.IsActive()) return;
    if (TakesPress(node) && TouchPoint(node)) found.push_back(&node);
    for (const auto& child : node.Children()) Gather(*child, found);
}

/// The windows of a layer that are up.
void Describe(std::string_view layer, std::string& screens) {
    // The layer must be active together with everything above it, or its children's own flags
    // would name windows that nobody sees.
    const Node* node = Drive::Find(layer);
    if (!node || !node->IsActiveInHierarchy()) return;
    for (const auto& child : node->Children())
        if (child->IsActive()) screens += (screens.empty() ? "" : " ") + child->name;
}

}  // namespace

std::vector<Node*> Controls() {
    std::vector<Node*> found;
    if (Canvas* canvas = Canvas::Main()) Gather(canvas->GetNode(), found);
    return found;
}

std::optional<Vec2> TouchPoint(Node& control) {
    if (!control.IsActiveInHierarchy()) return std::nullopt;
    // A control may be partly visible and still be left out, such as a list row whose centre has
    // scrolled off the screen.
    const Vec2 centre = control.ScreenBounds().Center();
    if (!Screen::Get().Bounds().Contains(centre)) return std::nullopt;
    const Node* touched = Canvas::NodeAt(centre);
    // The hit may be a node inside the control, such as the label on a button. If a dialog lies
    // over the button, the hit belongs to the dialog and there is no point.
    if (!touched || !touched->IsWithin(control)) return std::nullopt;
    return centre;
}

std::vector<std::pair<Node*, Vec2>> Backdrops() {
    std::vector<std::pair<Node*, Vec2>> found;
    for (const std::string_view layer : {"WindowLayer", "PromptLayer"}) {
        const Node* node = Drive::Find(layer);
        if (!node || !node->IsActiveInHierarchy()) continue;
        for (const auto& window : node->Children()) {
            Node* backdrop = window->IsActive() ? window->Find("Image") : nullptr;
            if (!backdrop || !backdrop->IsActiveInHierarchy() || !TakesPress(*backdrop)) continue;
            const Rect bounds = backdrop->ScreenBounds();
            // The card usually covers the middle, so points near the left edge are tried from top
            // to bottom. For a backdrop of 1080 by 1920 that is x = 54 with y = 192, 384 and so on
            // to 1728, and the first that reaches the backdrop is taken.
            for (int step = 1; step < 10; ++step) {
                const Vec2 point{std::lerp(bounds.min.x, bounds.max.x, 0.05f),
                                 std::lerp(bounds.min.y, bounds.max.y, static_cast<float>(step) / 10)};
                const Node* touched = Canvas::NodeAt(point);
                if (touched && touched->IsWithin(*backdrop)) {
                    found.emplace_back(backdrop, point);
                    break;
                }
            }
        }
    }
    return found;
}

// The view points into a node's own name, so it must not be kept longer than that node.
std::string_view NameOf(const Node& control) {
    for (const Node* node = &control; node; node = node->Parent())
        if (!node->name.empty()) return node->name;
    return "?";
}

std::string Screens() {
    std::string screens;
    for (const std::string_view layer : {"GameLayer", "WindowLayer", "PromptLayer"}) Describe(layer, screens);
    return screens.empty() ? "nothing" : screens;
}

bool OnMap() {
    const Node* map = Drive::Find("GameLayer/MapCanvas");
    if (!map || !map->IsActiveInHierarchy()) return false;
    // A fight or an exploration takes the map's place on its layer.
    for (const auto& other : map->Parent()->Children())
        if (other.get() != map && other->IsActive()) return false;
    // Only what can be touched counts: a toast that fades out covers nothing.
    const auto covers = [](const Node* control) {
        // Controls on these two layers belong to the map view itself; one on any other layer means
        // that something lies in front.
        return !control->IsWithin(*Drive::Find("GameLayer")) && !control->IsWithin(*Drive::Find("JoyStickLayer"));
    };
    return std::ranges::none_of(Controls(), covers);
}

}  // namespace kelvarin::Sight
