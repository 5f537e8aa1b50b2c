#include "runner/Conditions.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "support/Drive.h"

namespace kelvarin {

namespace {

using Finding = std::optional<std::string>;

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

}  // namespace

Condition ReadCondition(LineReader& line) {
    const std::string kind = line.Word("a condition");
    if (kind == "visible") return std::bind_front(IsVisible, line.Word("a path"));
    if (kind == "hidden") return std::bind_front(IsHidden, line.Word("a path"));
    if (kind == "shows") return std::bind_front(Shows, line.Word("a text"));
    if (kind != "text") throw Failure("unknown condition {}", kind);
    std::string path = line.Word("a path");
    return std::bind_front(HasText, std::move(path), line.Word("a text"));
}

}  // namespace kelvarin
