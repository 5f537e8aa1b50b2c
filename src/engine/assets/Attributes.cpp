/*
 * Turns the text of attributes into typed values. A `Parse` overload that refuses its text throws
 * a `Failure` that knows no position; `ReadWith` catches it and throws again with the attribute's
 * place. Taking an attribute sets its bit in `_read`, so `RejectUnread` has to come after the last
 * read, and it reports the first attribute whose bit is still clear.
 */
#include "engine/assets/Attributes.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace kelvarin {

namespace {

template <class T>
T Expect(const std::optional<T>& value, std::string_view expected, std::string_view text) {
    if (!value) throw Failure("expected {}, not \"{}\"", expected, text);
    return *value;
}

float Number(std::string_view text) {
    return Expect(ParseNumber<float>(text), "a number", text);
}

}  // namespace

Attributes::Attributes(std::span<const XmlAttribute> attributes, const SourcePlace& place)
    : _attributes(attributes), _place(place) {
    // Each attribute needs a bit of its own in `_read`, which has 64.
    if (attributes.size() > _read.size()) place.Fail("too many attributes");
}

const XmlAttribute* Attributes::Take(std::string_view name) {
    for (size_t i = 0; i < _attributes.size(); ++i) {
        // Of two attributes with the same name the first is taken. The second stays unread, so
        // `RejectUnread` reports it.
        if (_attributes[i].name != name) continue;
        _read.set(i);
        return &_attributes[i];
    }
    return nullptr;
}

void Attributes::RejectUnread() const {
    for (size_t i = 0; i < _attributes.size(); ++i)
        if (!_read[i]) _attributes[i].place.Fail(fmt::format("unknown attribute {}", _attributes[i].name));
}

size_t Attributes::IndexOf(std::string_view text, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) throw Failure("expected one of {}, not \"{}\"", fmt::join(names, ", "), text);
    return static_cast<size_t>(found - names.begin());
}

void Attributes::Parse(std::string_view text, std::string& field) {
    field = text;
}

void Attributes::Parse(std::string_view text, bool& field) {
    constexpr std::string_view names[] = {"false", "true"};
    field = IndexOf(text, names) == 1;
}

void Attributes::Parse(std::string_view text, int& field) {
    field = Expect(ParseNumber<int>(text), "a whole number", text);
}

void Attributes::Parse(std::string_view text, float& field) {
    field = Number(text);
}

void Attributes::Parse(std::string_view text, std::optional<float>& field) {
    field = text == "auto" ? std::nullopt : std::optional(Number(text));
}

void Attributes::Parse(std::string_view text, Vec2& field) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) throw Failure("expected one or two numbers, not \"{}\"", text);
    // With a single word, front and back are the same one: "5" gives {5, 5}.
    field = {Number(words.front()), Number(words.back())};
}

void Attributes::Parse(std::string_view text, Insets& field) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 4) throw Failure("expected one to four numbers, not \"{}\"", text);
    const auto side = [&](size_t index) { return Number(words[index % words.size()]); };
    // The index wraps around the words. "1 2" gives top 1, right 2, bottom 1, left 2; "1 2 3"
    // gives bottom 3, and left takes the right side's 2.
    field = {side(0), side(1), side(2), side(words.size() == 4 ? 3 : 1)};
}

void Attributes::Parse(std::string_view text, Color& field) {
    field = Expect(Color::Parse(text), "a colour", text);
}

}  // namespace kelvarin
