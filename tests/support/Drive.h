#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

/// Plays the running game as a person would, at a fixed step. Whatever a person could not do throws.

namespace kelvarin::Drive {

inline constexpr int framesPerSecond = 60;

void Step(int frames = 1);
void Wait(float seconds);
/// Plays until the condition holds, for at most that long.
bool WaitUntil(float seconds, const std::function<bool()>& condition);

/// The node at a path below the canvas, in which a segment "[2]" is the third visible child. Null when there is none.
Node* Find(std::string_view path);
/// The same for a node that has to be visible. The failure says where the path ends, and what is there.
Node& Visible(std::string_view path);
/// What can be read on a node and below it, without markup.
std::vector<std::string> VisibleTexts(Node& node);

/// Feeds one event and plays a frame.
void Do(Input::Event event);
void Press(Vec2 point);
void MoveTo(Vec2 point);
void Release(Vec2 point);

/// Waits for the node to stand still, scrolls it into view, and returns its centre if a touch there would reach it.
Vec2 Reach(Node& node);
void Hold(Node& node, float seconds);
void Tap(Node& node);
void Tap(std::string_view path);
/// Two taps on the node that arrive within one frame, as from a finger that bounces. Plays the frames they take.
void DoubleTap(std::string_view path);
/// Moves a finger across within a tenth of a second, and lifts it when `seconds` are over.
void Drag(Vec2 from, Vec2 to, float seconds);

/// Replaces the text of an input field, through the keyboard.
void Type(Node& field, std::string_view text);
void Slide(Node& slider, float fraction);
void Choose(Node& dropdown, int index);

}  // namespace kelvarin::Drive
