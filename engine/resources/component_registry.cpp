// The component type registry.
#include "engine/resources/component_registry.h"

#include "engine/base/log.h"

namespace eng {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

// The first registration of a name wins: the same name and type again changes nothing, while
// another type under that name is logged and the stored factory stays.
void ComponentRegistry::add(std::string_view typeName, std::type_index type, Factory factory) {
    auto it = entries_.find(typeName);
    // The map's std::less<> compares string_view keys directly, so the look-up itself builds no
    // std::string.
    if (it == entries_.end()) {
        entries_.emplace(std::string(typeName), Entry{type, factory});
        return;
    }
    if (it->second.type != type)
        log::error("component type name \"" + std::string(typeName) +
                   "\" is taken by another type; keeping the first registration");
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view typeName) const {
    auto it = entries_.find(typeName);
    return it == entries_.end() ? nullptr : it->second.factory();
}

}  // namespace eng
