#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvarin {

/// Where in an asset something was written.
struct SourcePlace {
    std::string file;
    int line = 0;
    int column = 0;

    /// Throws "file:line:column: message".
    [[noreturn]] void Fail(std::string_view message) const;
};

/// One attribute of an element, with where it was written.
struct XmlAttribute {
    std::string name;
    std::string value;
    SourcePlace place;
};

/// An element of an XML asset, each piece knowing its place so that a mistake can be pointed at.
struct XmlElement {
    std::string tag;
    SourcePlace place;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;

    /// The root element of `text`, which came from the asset `file`.
    static XmlElement Parse(std::string_view text, std::string_view file);
    static XmlElement Load(std::string_view file);

    void ExpectTag(std::string_view expected) const;
};

}  // namespace kelvarin
