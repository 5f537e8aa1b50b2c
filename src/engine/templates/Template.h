#pragma once

#include <string>
#include <vector>

#include "engine/assets/Xml.h"
#include "engine/templates/ComponentRegistry.h"

namespace kelvarin {

/// The description of a node and all below it, with its tags, styles and includes already worked in.
struct Template {
    std::string name;
    SourcePlace place;
    std::vector<XmlAttribute> attributes;
    std::vector<ComponentFactory> components;
    std::vector<Template> children;

    /// Makes the nodes under `parent` and wakes their components. If anything throws, nothing is left behind.
    Node& Instantiate(Node& parent) const;

private:
    void Build(Node& node, std::vector<Component*>& made) const;
};

/// Makes the template at a resource path under `parent`.
Node& Instantiate(std::string_view path, Node& parent);

}  // namespace kelvarin
