// AdCallback: an ordered list of ad event handlers, each bound to an owner object.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/object.h"

namespace game {

// What an ad event passes to its handlers: (sender, event data), or nothing.
using AdArgs = std::vector<nlohmann::json>;

// Handlers are an owner object and one of its methods. Adding the same pair
// twice runs it twice; removing takes out its most recent entry. A handler
// whose owner has been destroyed is never called and is dropped at the next raise.
// Main thread only.
class AdCallback {
public:
    template <class T>
    using Method = void (T::*)(const AdArgs&);

    // Appends `method` on `owner` to the list.
    template <std::derived_from<eng::Object> T>
    void add(T& owner, Method<T> method) {
        eng::Handle<T> handle(&owner);
        entries_.push_back({owner.id(), keyOf(method), [handle, method](const AdArgs& args) {
                                if (T* target = handle.get()) (target->*method)(args);
                            }});
    }

    // Removes the most recently added entry of `method` on `owner`; nothing if absent.
    template <std::derived_from<eng::Object> T>
    void remove(T& owner, Method<T> method) {
        removeLast(owner.id(), keyOf(method));
    }

    // Calls every handler with `args`, in the order they were added. Handlers
    // added or removed during the raise take effect from the next raise.
    void invoke(const AdArgs& args = {});

    // Drops entries whose owner is gone, then says whether any remain.
    bool empty();
    size_t size() const { return entries_.size(); }

private:
    struct MethodKey {
        std::type_index type = typeid(void);
        std::array<std::byte, 2 * sizeof(void*)> bytes{};
        bool operator==(const MethodKey&) const = default;
    };
    struct Entry {
        eng::ObjectId owner;
        MethodKey method;
        std::function<void(const AdArgs&)> call;
    };

    template <class T>
    static MethodKey keyOf(Method<T> method) {
        static_assert(sizeof(method) <= sizeof(MethodKey::bytes), "unexpected method pointer size");
        MethodKey key{typeid(method), {}};
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
    void removeLast(eng::ObjectId owner, const MethodKey& method);
    void dropDeadOwners();

    std::vector<Entry> entries_;
};

}  // namespace game
