/*
 * Resolves named values and style classes into plain attribute lists. The constructor reads the
 * sheet from top to bottom and stores values and styles already resolved, so an entry can refer
 * only to what stands above it. Apply then merges the styles with an element's own attributes,
 * leaving each name once.
 */
#include "engine/templates/StyleSheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace kelvarin {

StyleSheet::StyleSheet(const XmlElement& root) {
    root.ExpectTag("Styles");
    for (const XmlElement& element : root.children) {
        if (element.tag == "Values") {
            for (XmlAttribute value : element.attributes) {
                // A value may build on earlier ones, including those before it in the same
                // element.
                ReplaceValues(value);
                _values.insert_or_assign(value.name, value.value);
            }
            continue;
        }
        element.ExpectTag("Style");
        std::vector<XmlAttribute> attributes = element.attributes;
        const auto name = Extract(attributes, "name");
        if (!name) element.place.Fail("the attribute name is missing");
        // Apply also expands a class attribute on the style itself, so a style can extend earlier
        // styles. Repeating a name replaces the style for later uses, but styles that already took
        // it in keep the old attributes.
        _styles.insert_or_assign(name->value, Apply(std::move(attributes)));
    }
}

std::vector<XmlAttribute> StyleSheet::Apply(std::vector<XmlAttribute> attributes) const {
    std::vector<XmlAttribute> styled;
    if (const auto classes = Extract(attributes, "class")) {
        for (const std::string_view name : Words(classes->value)) {
            const auto style = _styles.find(name);
            if (style == _styles.end()) classes->place.Fail(fmt::format("unknown class {}", name));
            // Later classes win: if a sets color to red and b sets it to blue, the class list "a
            // b" gives blue.
            for (const XmlAttribute& attribute : style->second) Override(styled, attribute);
        }
    }
    // The element's own attributes come last and so beat every class.
    for (XmlAttribute& attribute : attributes) {
        ReplaceValues(attribute);
        Override(styled, std::move(attribute));
    }
    return styled;
}

void StyleSheet::ReplaceValues(XmlAttribute& attribute) const {
    // With gap defined as 8, "4 @gap" becomes "4 8". Only whole words starting with @ are
    // replaced, and the result is not scanned again, since stored values are already resolved.
    std::vector<std::string_view> words = Split(attribute.value, ' ');
    for (std::string_view& word : words) {
        if (!word.starts_with('@')) continue;
        const auto value = _values.find(word.substr(1));
        if (value == _values.end()) attribute.place.Fail(fmt::format("unknown value {}", word));
        word = value->second;
    }
    attribute.value = fmt::to_string(fmt::join(words, " "));
}

void Override(std::vector<XmlAttribute>& attributes, XmlAttribute attribute) {
    // The old entry is dropped, if there is one, so an overridden attribute moves to the end of
    // the list.
    Extract(attributes, attribute.name);
    attributes.push_back(std::move(attribute));
}

// Removes the first attribute of that name and returns it; the list is unchanged when there is
// none.
std::optional<XmlAttribute> Extract(std::vector<XmlAttribute>& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
    if (found == attributes.end()) return std::nullopt;
    XmlAttribute attribute = std::move(*found);
    attributes.erase(found);
    return attribute;
}

}  // namespace kelvarin
