#pragma once

#include <bitset>
#include <optional>
#include <span>

#include "engine/assets/Xml.h"
#include "engine/core/Color.h"
#include "engine/core/Failure.h"
#include "engine/core/Math.h"

namespace kelvarin {

/// Lengths at the four sides of a box. As in CSS they are written clockwise from the top, and a side that is left out
/// is like the one opposite.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    bool operator==(const Insets&) const = default;
};

/// Reads the attributes of one element into typed fields, and remembers which were read so that a misspelt one can be
/// reported. A value of the wrong kind throws with its file, line and column.
class Attributes {
public:
    Attributes(std::span<const XmlAttribute> attributes, const SourcePlace& place);
    explicit Attributes(const XmlElement& element) : Attributes(element.attributes, element.place) {}

    /// Leaves `field` as it is and returns false when the attribute is not there.
    template <class T>
    bool Read(std::string_view name, T& field) {
        return ReadWith(name, [&](std::string_view text) { Parse(text, field); });
    }

    /// Reads an enumeration whose values, from 0 upward, have these names.
    template <class Enum>
    bool Read(std::string_view name, Enum& field, std::span<const std::string_view> names) {
        return ReadWith(name, [&](std::string_view text) { field = static_cast<Enum>(IndexOf(text, names)); });
    }

    /// Hands the attribute's text to `use`. What that throws is reported at the attribute's place.
    template <class Use>
    bool ReadWith(std::string_view name, Use use) {
        const XmlAttribute* attribute = Take(name);
        if (!attribute) return false;
        try {
            use(std::string_view(attribute->value));
        } catch (const Failure& failure) {
            attribute->place.Fail(fmt::format("{}: {}", name, failure.what()));
        }
        return true;
    }

    template <class T>
    T Require(std::string_view name) {
        T value{};
        if (!Read(name, value)) _place.Fail(fmt::format("the attribute {} is missing", name));
        return value;
    }

    void RejectUnread() const;

    static void Parse(std::string_view text, std::string& field);
    static void Parse(std::string_view text, bool& field);
    static void Parse(std::string_view text, int& field);
    static void Parse(std::string_view text, float& field);
    static void Parse(std::string_view text, std::optional<float>& field);
    /// "x y", or one number for both.
    static void Parse(std::string_view text, Vec2& field);
    static void Parse(std::string_view text, Insets& field);
    static void Parse(std::string_view text, Color& field);

private:
    const XmlAttribute* Take(std::string_view name);
    static size_t IndexOf(std::string_view text, std::span<const std::string_view> names);

    std::span<const XmlAttribute> _attributes;
    const SourcePlace& _place;
    std::bitset<64> _read;
};

}  // namespace kelvarin
