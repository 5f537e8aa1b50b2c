/*
 * Looks up registered classes by name, either to make a component or to find one on a node.
 */
#include "engine/templates/ComponentRegistry.h"

namespace kelvarin {

ComponentFactory ComponentRegistry::FindFactory(std::string_view className) const {
    const auto found = _classes.find(className);
    return found == _classes.end() ? nullptr : found->second.factory;
}

Component* ComponentRegistry::FindOn(const Node& node, std::string_view className) const {
    const auto found = _classes.find(className);
    if (found == _classes.end()) return nullptr;
    for (const auto& owned : node.Components())
        if (const Component& component = *owned; found->second.type == typeid(component)) return owned.get();
    return nullptr;
}

}  // namespace kelvarin
