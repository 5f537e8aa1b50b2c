/*
 * Plays the game from code as a finger and keyboard would: it feeds input events and steps the
 * engine by fixed frames, so waiting is counted in frames and not in real time. Nodes are found by
 * paths below the main canvas, and Reach turns a node into a point that a touch would really hit.
 * Tap, Hold, Slide, Type and Choose build on Reach, so they throw a Failure that names the
 * obstacle when a control is hidden, covered or off the screen.
 */
#include "support/Drive.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"

namespace kelvarin::Drive {

namespace {

using Action = Input::Finger::Action;

// Rounds to the nearest frame, so a very short time can come to none.
int Frames(float seconds) {
    return ToInt(std::round(seconds * framesPerSecond));
}

// A plain segment is a name; one in brackets is a position among the active children, so [1] is
// the second one showing. An empty name or a position past the end gives null, and brackets
// without a number throw.
Node* Child(Node& parent, std::string_view segment) {
    if (!segment.starts_with('[') || !segment.ends_with(']')) return segment.empty() ? nullptr : parent.Find(segment);
    auto left = ParseNumber<int>(segment.substr(1, segment.size() - 2));
    if (!left) throw Failure("expected a number in {}", segment);
    // The counter goes down for active children alone, because && skips the decrement for the
    // others.
    for (const auto& child : parent.Children())
        if (child->IsActive() && (*left)-- == 0) return child.get();
    return nullptr;
}

std::string VisibleChildren(const Node& parent) {
    std::vector<std::string_view> names;
    for (const auto& child : parent.Children())
        if (child->IsActive()) names.push_back(child->name);
    return names.empty() ? "nothing" : fmt::to_string(fmt::join(names, ", "));
}

/// Lets a box that is popping in, or a list that is coasting, come to rest.
void Settle(Node& node) {
    // The node may be destroyed while frames run. The reference then tests false, and the path
    // copied here still serves the message.
    const Ref<Node> watched = &node;
    const std::string path = node.Path();
    std::optional<Rect> last;
    // Done when the bounds equal those of the check before. `last` starts empty, so at least one
    // frame passes. The result is not used: a node still moving after a second is accepted.
    WaitUntil(1, [&] { return !watched || std::exchange(last, watched->ScreenBounds()) == watched->ScreenBounds(); });
    if (!watched || !watched->IsActiveInHierarchy()) throw Failure("{} is hidden", path);
}

}  // namespace

void Step(int frames) {
    for (; frames > 0; --frames) {
        Engine::Get().Step(1.0f / framesPerSecond);
        // A save written beside the game is on the disk by the next frame, as on any machine at this frame rate.
        Saves().FinishWriting();
    }
}

void Wait(float seconds) {
    Step(Frames(seconds));
}

// Checks before the first step, so a condition that already holds costs no frame, and once more
// after the last: three frames mean up to four checks.
bool WaitUntil(float seconds, const std::function<bool()>& condition) {
    for (int left = Frames(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

// Gives null as soon as a segment is not found, and unlike Visible also returns a named node that
// is inactive.
Node* Find(std::string_view path) {
    Node* node = &Canvas::Main()->GetNode();
    for (const std::string_view segment : Split(path, '/'))
        if (node) node = Child(*node, segment);
    return node;
}

// Stops at the first segment that is missing or inactive, so the message points at the step that
// failed and lists what is showing there.
Node& Visible(std::string_view path) {
    Node* node = &Canvas::Main()->GetNode();
    for (const std::string_view segment : Split(path, '/')) {
        Node* child = Child(*node, segment);
        if (!child) throw Failure("{} has no {}; it shows {}", node->Path(), segment, VisibleChildren(*node));
        if (!child->IsActive()) throw Failure("{} is hidden", child->Path());
        node = child;
    }
    return *node;
}

std::vector<std::string> VisibleTexts(Node& node) {
    std::vector<std::string> texts;
    for (const Text* text : node.GetComponentsInChildren<Text>())
        if (text->IsLive() && !text->GetText().empty()) texts.push_back(text->PlainText());
    return texts;
}

// The frame after the event lets the game respond, so each press, move and release takes one
// frame.
void Do(Input::Event event) {
    Input::Get().Feed(std::move(event));
    Step();
}

void Press(Vec2 point) {
    Do(Input::Finger{Action::Down, point});
}

void MoveTo(Vec2 point) {
    Do(Input::Finger{Action::Move, point});
}

void Release(Vec2 point) {
    Do(Input::Finger{Action::Up, point});
}

Vec2 Reach(Node& node) {
    Settle(node);
    // Goes through all lists around the node, the innermost first. The bounds are read after this,
    // since scrolling moves the node.
    for (Node* above = node.Parent(); above; above = above->Parent())
        if (auto* list = above->GetComponent<ScrollView>()) list->ScrollIntoView(node);

    const Vec2 center = node.ScreenBounds().Center();
    if (!Screen::Get().Bounds().Contains(center)) throw Failure("{} is off the screen", node.Path());
    const Node* touched = Canvas::NodeAt(center);
    if (!touched) throw Failure("{} takes no touch", node.Path());
    // A label is reached through the control that it lies on, but not through a panel that merely holds it.
    const bool isLabel = node.IsWithin(*touched) && !node.GetComponent<PointerHandler>();
    // The touch may land on something inside the node, such as a picture on a button, or on the
    // control around a label; anything else is in the way.
    if (!touched->IsWithin(node) && !isLabel) throw Failure("{} is covered by {}", node.Path(), touched->Path());
    return center;
}

void Hold(Node& node, float seconds) {
    // Found once and used for both events, so the finger lifts where it went down even if the node
    // has moved since.
    const Vec2 point = Reach(node);
    Press(point);
    Wait(seconds);
    Release(point);
}

void Tap(Node& node) {
    Hold(node, 0);
}

void Tap(std::string_view path) {
    Tap(Visible(path));
}

void DoubleTap(std::string_view path) {
    using enum Input::Finger::Action;
    const Vec2 point = Reach(Visible(path));
    // All four events are fed with no frame between them, unlike two calls of Tap, which would
    // take a frame for each.
    for (const auto action : {Down, Up, Down, Up}) Input::Get().Feed(Input::Finger{action, point});
    Step(4);
}

void Drag(Vec2 from, Vec2 to, float seconds) {
    // The finger travels for at most 0.1 seconds and rests at the end for what remains. At 30
    // frames a second, half a second is 3 moves and 12 frames of rest. A drag of no length still
    // makes one move, and Step then ignores the negative count.
    const int moves = std::clamp(Frames(seconds), 1, Frames(0.1f));
    Press(from);
    for (int move = 1; move <= moves; ++move)
        MoveTo(from + (to - from) * static_cast<float>(move) / static_cast<float>(moves));
    Step(Frames(seconds) - moves);
    Release(to);
}

void Type(Node& field, std::string_view text) {
    const auto& input = field.Get<InputField>();
    Tap(field);
    // Empties the field first, so the text replaces what was there. No frame runs until the typing
    // is fed.
    for (size_t left = input.GetText().size(); left > 0; --left) Input::Get().Feed(Input::Key::Backspace);
    Do(Input::Typing{std::string(text)});
}

void Slide(Node& slider, float fraction) {
    const Vec2 center = Reach(slider);
    const Rect track = slider.At("Track").ScreenBounds();
    // Moves level from the middle of the slider: on a track from 100 to 300 a fraction of 0.25
    // ends at 150.
    Drag(center, {std::lerp(track.min.x, track.max.x, fraction), center.y}, 0.1f);
}

void Choose(Node& dropdown, int index) {
    const auto& control = dropdown.Get<Dropdown>();
    Tap(dropdown);
    // Looked up after the tap, since the rows exist only while the list is open. The index counts
    // active rows from 0, and a list that did not open is reported like a missing option.
    Node* row = control.OpenRows() ? Child(*control.OpenRows(), fmt::format("[{}]", index)) : nullptr;
    if (!row) throw Failure("{} has no option {}", dropdown.Path(), index);
    Tap(*row);
}

}  // namespace kelvarin::Drive
