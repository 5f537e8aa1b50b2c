/*
 * Turns a line of text into a Condition: a check of the running game that gives nothing when it
 * holds and otherwise says what it found. ReadCondition binds the words of the line into the check
 * once, while nodes and state are looked up afresh at each call. A malformed line throws as it is
 * read; a condition that does not hold is returned as text.
 */
#include "runner/Conditions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/player/GameManager.h"
#include "engine/ui/Canvas.h"
#include "save/SaveManager.h"
#include "support/Drive.h"

namespace kelvarin {

namespace {

using Finding = std::optional<std::string>;

// A Failure becomes a finding, so a node that is not visible counts as a condition unmet and does
// not end the caller.
Finding IsVisible(const std::string& path) {
    try {
        Drive::Visible(path);
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    }
}

/// A window that has been destroyed is hidden too.
Finding IsHidden(const std::string& path) {
    const Node* node = Drive::Find(path);
    return node && node->IsActiveInHierarchy() ? Finding("it is visible") : std::nullopt;
}

// The part must lie within a single text: with "Gold" and "40" on two labels, "Gold 40" is not
// found.
Finding Reads(Node& node, const std::string& part) {
    const auto texts = Drive::VisibleTexts(node);
    if (std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; }))
        return std::nullopt;
    return fmt::format("it reads \"{}\"", fmt::join(texts, "\", \""));
}

Finding HasText(const std::string& path, const std::string& part) {
    if (Finding unseen = IsVisible(path)) return unseen;
    return Reads(Drive::Visible(path), part);
}

Finding Shows(const std::string& part) {
    return Reads(Canvas::Main()->GetNode(), part);
}

using nlohmann::json;

bool Compares(const json& found, std::string_view relation, const json& wanted) {
    if (relation == "==") return found == wanted;
    if (relation == "!=") return found != wanted;
    // Only numbers have an order here; without this, json would rank values of different types by
    // their type.
    if (!found.is_number() || !wanted.is_number()) return false;
    // For "<=", 5 against 5 holds by the first half and 4 against 5 by the second.
    return (relation.ends_with('=') && found == wanted) ||
           (relation.starts_with('<') ? found < wanted : found > wanted);
}

Finding StateHolds(const json::json_pointer& place, const std::string& relation, const json& wanted) {
    if (!Game().player) return "no game has been begun or loaded";
    const json state = json::parse(SaveToJsonSave(Saves().GetSave(true)));
    // An absent place fails every relation, "!=" included.
    if (!state.contains(place)) return "the state has no such place";
    if (Compares(state[place], relation, wanted)) return std::nullopt;
    return "it is " + state[place].dump();
}

Condition ReadStateCondition(LineReader& line) {
    json::json_pointer place(line.Word("a JSON pointer"));
    std::string relation = line.Word("a comparison");
    // Compares takes whatever does not start with "<" for "greater", so unknown signs must stop
    // here.
    if (!Contains(Words("== != < <= > >="), relation)) throw Failure("unknown comparison {}", relation);
    return std::bind_front(StateHolds, std::move(place), std::move(relation), line.Json());
}

}  // namespace

Condition ReadCondition(LineReader& line) {
    const std::string kind = line.Word("a condition");
    if (kind == "visible") return std::bind_front(IsVisible, line.Word("a path"));
    if (kind == "hidden") return std::bind_front(IsHidden, line.Word("a path"));
    if (kind == "shows") return std::bind_front(Shows, line.Word("a text"));
    if (kind == "state") return ReadStateCondition(line);
    if (kind != "text") throw Failure("unknown condition {}", kind);
    // Read in its own statement: arguments of one call have no fixed order of evaluation, so path
    // and text could change places.
    std::string path = line.Word("a path");
    return std::bind_front(HasText, std::move(path), line.Word("a text"));
}

}  // namespace kelvarin
