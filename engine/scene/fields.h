// The fields visitor. A component lists its fields once:
//     void fields(Fields& f) override { f("speed", speed); f("target", target); }
// and that one list loads it from a template, reports a missing or mistyped
// field with the file and the field's path, and dumps its state as JSON.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace eng {

class Node;
class Component;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// Picks the component a reference field wants from the node it names.
using ComponentPicker = Component* (*)(Node&);

// A list of references seen through its ids, so one visitor serves every T.
class RefList {
public:
    virtual ~RefList() = default;
    virtual size_t size() const = 0;
    virtual void resize(size_t n) = 0;
    virtual ObjectId get(size_t i) const = 0;
    virtual void set(size_t i, Object* object) = 0;
};

class Fields {
public:
    virtual ~Fields() = default;

    virtual void operator()(std::string_view name, bool& value) = 0;
    virtual void operator()(std::string_view name, int& value) = 0;
    virtual void operator()(std::string_view name, float& value) = 0;
    virtual void operator()(std::string_view name, std::string& value) = 0;
    virtual void operator()(std::string_view name, Vec2& value) = 0;
    virtual void operator()(std::string_view name, Vec3& value) = 0;
    virtual void operator()(std::string_view name, Color& value) = 0;
    virtual void operator()(std::string_view name, SpritePtr& value) = 0;
    virtual void operator()(std::string_view name, std::vector<int>& value) = 0;
    virtual void operator()(std::string_view name, std::vector<float>& value) = 0;
    virtual void operator()(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void operator()(std::string_view name, std::vector<Vec3>& value) = 0;
    virtual void operator()(std::string_view name, std::vector<SpritePtr>& value) = 0;

    // A reference to a node (picker null) or to a component on it. `assigned`
    // comes in as the object referenced now (null for none); the visitor may
    // change it, and the field takes whatever it holds afterwards.
    virtual void reference(std::string_view name, ObjectId current, Object*& assigned, ComponentPicker picker) = 0;
    virtual void referenceList(std::string_view name, RefList& list, ComponentPicker picker) = 0;

    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        (*this)(name, raw);
        value = static_cast<E>(raw);
    }

    template <class T>
    void operator()(std::string_view name, Handle<T>& value) {
        Object* assigned = ObjectRegistry::instance().resolve(value.id());
        reference(name, value.id(), assigned, pickerFor<T>());
        value = Handle<T>(static_cast<T*>(assigned));
    }

    // A reference the component cannot work without: a template that leaves it out or sets it to null
    // is refused like one that points nowhere, with the file and the field named.
    template <class T>
    void required(std::string_view name, Handle<T>& value) {
        (*this)(name, value);
        requiredReference(name, static_cast<bool>(value));
    }
    // Told after a required reference was visited, with whether it refers to something now.
    virtual void requiredReference(std::string_view /*name*/, bool /*isSet*/) {}

    template <class T>
    void operator()(std::string_view name, std::vector<Handle<T>>& value) {
        struct List final : RefList {
            std::vector<Handle<T>>& v;
            explicit List(std::vector<Handle<T>>& v_) : v(v_) {}
            size_t size() const override { return v.size(); }
            void resize(size_t n) override { v.resize(n); }
            ObjectId get(size_t i) const override { return v[i].id(); }
            void set(size_t i, Object* o) override { v[i] = Handle<T>(static_cast<T*>(o)); }
        } list(value);
        referenceList(name, list, pickerFor<T>());
    }

private:
    template <class T>
    static ComponentPicker pickerFor();
};

}  // namespace eng
