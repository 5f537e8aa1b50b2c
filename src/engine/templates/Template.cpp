/*
 * Builds the nodes that a template describes and wakes their components in a second pass, once the
 * whole tree is attached and configured.
 */
#include "engine/templates/Template.h"

#include "engine/assets/Resources.h"

namespace kelvarin {

Node& Template::Instantiate(Node& parent) const {
    Node& node = parent.AddChild(name);
    try {
        std::vector<Component*> made;
        Build(node, made);
        for (Component* component : made) component->Wake();
    } catch (...) {
        node.Destroy();
        throw;
    }
    return node;
}

void Template::Build(Node& node, std::vector<Component*>& made) const {
    Attributes reader(attributes, place);
    node.Configure(reader);
    for (const ComponentFactory factory : components) node.Attach(factory()).Configure(reader);
    // The node and its components share one reader, so only an attribute that none of them read is
    // rejected.
    reader.RejectUnread();

    for (const Template& child : children) child.Build(node.AddChild(child.name), made);
    // Added after the children's, so components wake from the bottom of the tree up.
    for (const auto& component : node.Components()) made.push_back(component.get());
}

Node& Instantiate(std::string_view path, Node& parent) {
    return Resources::Get().LoadTemplate(path).Instantiate(parent);
}

}  // namespace kelvarin
