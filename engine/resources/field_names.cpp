// Field names through the fields visitor.
#include "engine/resources/field_names.h"

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {
namespace {

// A visitor that ignores the values it is handed and passes each name to put, so walking a
// component with it changes no field. Every kind of field needs its overload here, and a reference
// list adds one name however many items it holds.
class NameRecorder final : public Fields {
public:
    explicit NameRecorder(std::vector<std::string>& names) : names_(names) {}
    void operator()(std::string_view name, bool&) override { put(name); }
    void operator()(std::string_view name, int&) override { put(name); }
    void operator()(std::string_view name, float&) override { put(name); }
    void operator()(std::string_view name, std::string&) override { put(name); }
    void operator()(std::string_view name, Vec2&) override { put(name); }
    void operator()(std::string_view name, Vec3&) override { put(name); }
    void operator()(std::string_view name, Color&) override { put(name); }
    void operator()(std::string_view name, SpritePtr&) override { put(name); }
    void operator()(std::string_view name, std::vector<int>&) override { put(name); }
    void operator()(std::string_view name, std::vector<float>&) override { put(name); }
    void operator()(std::string_view name, std::vector<std::string>&) override { put(name); }
    void operator()(std::string_view name, std::vector<Vec3>&) override { put(name); }
    void operator()(std::string_view name, std::vector<SpritePtr>&) override { put(name); }
    void reference(std::string_view name, ObjectId, Object*&, ComponentPicker) override { put(name); }
    void referenceList(std::string_view name, RefList&, ComponentPicker) override { put(name); }

private:
    // Copies the name into a string of its own, so the result does not depend on the storage
    // behind the view once the visit is over.
    void put(std::string_view name) { names_.emplace_back(name); }
    std::vector<std::string>& names_;
};

}  // namespace

// The recorder appends to the local vector during fields(), so names come out in visiting order,
// repeats included; a component that visits nothing gives an empty vector.
std::vector<std::string> fieldNames(Component& component) {
    std::vector<std::string> names;
    NameRecorder recorder(names);
    component.fields(recorder);
    return names;
}

}  // namespace eng
