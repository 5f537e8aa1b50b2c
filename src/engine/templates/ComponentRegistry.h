#pragma once

#include <typeindex>

#include "engine/core/Service.h"
#include "engine/core/StringMap.h"
#include "engine/scene/Node.h"

namespace kelvarin {

using ComponentFactory = std::unique_ptr<Component> (*)();

/// The component classes that templates may name.
class ComponentRegistry : public Service<ComponentRegistry> {
public:
    template <class... Classes>
    void Register() {
        (_classes.insert_or_assign(std::string(TypeName<Classes>()), Entry{Create<Classes>, typeid(Classes)}), ...);
    }

    /// Null for a name that is not registered.
    ComponentFactory FindFactory(std::string_view className) const;
    /// The node's component of exactly the named class, if it has one.
    Component* FindOn(const Node& node, std::string_view className) const;

private:
    /// How to make a registered component, and its exact type for finding one on a node.
    struct Entry {
        ComponentFactory factory;
        std::type_index type;
    };

    template <class T>
    static std::unique_ptr<Component> Create() {
        return Component::Make<T>();
    }

    StringMap<Entry> _classes;
};

}  // namespace kelvarin
