#pragma once

#include "engine/assets/Xml.h"
#include "engine/core/StringMap.h"

namespace kelvarin {

/// The named values ("@ink") and the style classes (`class="title"`) that all templates share.
class StyleSheet {
public:
    explicit StyleSheet(const XmlElement& root);

    /// Replaces the named values, and puts the attributes of each class beneath the element's own.
    std::vector<XmlAttribute> Apply(std::vector<XmlAttribute> attributes) const;

private:
    void ReplaceValues(XmlAttribute& attribute) const;

    StringMap<std::string> _values;
    StringMap<std::vector<XmlAttribute>> _styles;
};

/// Adds an attribute to a list, in place of an earlier one of the same name.
void Override(std::vector<XmlAttribute>& attributes, XmlAttribute attribute);

/// Takes an attribute out of a list.
std::optional<XmlAttribute> Extract(std::vector<XmlAttribute>& attributes, std::string_view name);

}  // namespace kelvarin
