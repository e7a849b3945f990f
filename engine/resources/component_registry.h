// Component types by their template name (ENG_COMPONENT's kTypeName), so that
// templates, clones and tools can make a component from its name.
// Process-wide, main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/scene/component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static ComponentRegistry& instance();

    // Registers T under T::kTypeName. Registering the same type again does nothing.
    template <class T>
    void add() {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "a registered component is a Component with a default constructor");
        add(T::kTypeName, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    // A new component of the named type, or null when no type has that name.
    std::unique_ptr<Component> create(std::string_view typeName) const;
    bool has(std::string_view typeName) const { return entries_.contains(typeName); }

private:
    struct Entry {
        std::type_index type;
        Factory factory;
    };
    void add(std::string_view typeName, std::type_index type, Factory factory);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng
