#pragma once

#include <optional>

#include "engine/templates/StyleSheet.h"
#include "engine/templates/Template.h"

namespace kelvarin {

/// Turns template files into `Template`s. docs/templates.md describes the language.
class TemplateLoader {
public:
    Template Load(std::string_view path);

private:
    /// One use of a file: the attributes that were offered to it as parameters, and those that it took.
    struct Scope {
        std::vector<XmlAttribute> offered;
        std::vector<std::string> taken;
        int depth = 0;

        std::string Substitute(const XmlAttribute& attribute);
    };

    std::optional<Template> Expand(const XmlElement& element, Scope& scope);
    Template ExpandTag(const XmlElement& element, std::vector<XmlAttribute>& attributes, int depth);
    Template ExpandFile(const XmlElement& root, std::string_view path, std::vector<XmlAttribute>& attributes,
                        int depth);
    void ExpandChildren(const XmlElement& element, Scope& scope, Template& node);
    void ExpandSet(const XmlElement& element, Scope& scope, Template& root);
    std::vector<XmlAttribute> Resolve(const XmlElement& element, Scope& scope);
    const XmlElement* FindFile(std::string_view path);

    std::optional<StyleSheet> _styles;
    StringMap<std::optional<XmlElement>> _files;
};

}  // namespace kelvarin
