#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What the monkey sees of the screen: the controls that a touch would reach, and which screens are up.

namespace kelvarin::Sight {

/// Every visible control that takes a press, where a touch at its centre would reach it.
std::vector<Node*> Controls();
/// The centre of a control, if a touch there reaches it.
std::optional<Vec2> TouchPoint(Node& control);
/// The backdrops of the windows that are up, with a point where a touch reaches each: a tap beside a card closes it.
std::vector<std::pair<Node*, Vec2>> Backdrops();
/// The name that a person would give the control: its own, or that of the nearest named node above it.
std::string_view NameOf(const Node& control);

/// The windows that are up, back to front, as "MapCanvas City ConfirmDialog".
std::string Screens();
/// The hero's map is up, with no window in front of it.
bool OnMap();

}  // namespace kelvarin::Sight
