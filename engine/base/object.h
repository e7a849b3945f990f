// Identity for everything that can be destroyed while others still refer to it
// (nodes and components). Each object owns a slot in one process-wide registry;
// a Handle<T> holds {index, generation} and resolves to null as soon as its
// object is destroyed, so nothing that runs later can reach a dead object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

class Object;

// Slots for every live object. Main thread only.
class ObjectRegistry {
public:
    static ObjectRegistry& instance();
    ObjectId add(Object* object);
    void release(ObjectId id);  // the id resolves to null from now on
    Object* resolve(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

class Object {
public:
    Object() : id_(ObjectRegistry::instance().add(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectRegistry::instance().release(id_); }

    ObjectId id() const { return id_; }
    // False from the moment the object is destroyed, before its memory goes.
    bool alive() const { return alive_; }

protected:
    // Marks the object dead at once: every handle to it resolves to null.
    void markDestroyed() {
        if (!alive_) return;
        alive_ = false;
        ObjectRegistry::instance().release(id_);
    }

private:
    ObjectId id_;
    bool alive_ = true;
};

// A checked reference to an object of type T. get() is null once it is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) : id_(object ? object->id() : ObjectId{}) {}

    T* get() const { return static_cast<T*>(const_cast<Object*>(ObjectRegistry::instance().resolve(id_))); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

}  // namespace eng
