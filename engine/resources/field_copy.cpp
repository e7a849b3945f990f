// Field copying by recording and replaying the fields visitor.
#include "engine/resources/field_copy.h"

#include <variant>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {
namespace {

using FieldValue = std::variant<bool, int, float, std::string, Vec2, Vec3, Color, SpritePtr, std::vector<int>,
                                std::vector<float>, std::vector<std::string>, std::vector<Vec3>,
                                std::vector<SpritePtr>, Object*, std::vector<Object*>>;

// Pass 1: every field's value in visiting order, references already remapped.
class Recorder final : public Fields {
public:
    // Both references are kept, not copied, so the vector and the remap function must outlive the
    // recorder; copyFields holds both for the whole copy.
    Recorder(std::vector<FieldValue>& values, const RemapReference& remap) : values_(values), remap_(remap) {}

    void operator()(std::string_view, bool& v) override { put(v); }
    void operator()(std::string_view, int& v) override { put(v); }
    void operator()(std::string_view, float& v) override { put(v); }
    void operator()(std::string_view, std::string& v) override { put(v); }
    void operator()(std::string_view, Vec2& v) override { put(v); }
    void operator()(std::string_view, Vec3& v) override { put(v); }
    void operator()(std::string_view, Color& v) override { put(v); }
    void operator()(std::string_view, SpritePtr& v) override { put(v); }
    void operator()(std::string_view, std::vector<int>& v) override { put(v); }
    void operator()(std::string_view, std::vector<float>& v) override { put(v); }
    void operator()(std::string_view, std::vector<std::string>& v) override { put(v); }
    void operator()(std::string_view, std::vector<Vec3>& v) override { put(v); }
    void operator()(std::string_view, std::vector<SpritePtr>& v) override { put(v); }
    // Records the assigned pointer and ignores the id. A null reference is stored as null without
    // calling remap_, so a remap function never has to handle null from here.
    void reference(std::string_view, ObjectId, Object*& assigned, ComponentPicker) override {
        put<Object*>(assigned ? remap_(assigned) : nullptr);
    }
    // Ids are resolved to objects now, so the replay only has to set pointers. An id that resolves
    // to nothing still takes a slot as null, which keeps the copied list's length and the position
    // of every other item.
    void referenceList(std::string_view, RefList& list, ComponentPicker) override {
        std::vector<Object*> targets;
        for (size_t i = 0; i < list.size(); ++i) {
            Object* target = ObjectRegistry::instance().resolve(list.get(i));
            targets.push_back(target ? remap_(target) : nullptr);
        }
        put(targets);
    }

private:
    template <class T>
    void put(const T& value) {
        // T names the variant alternative exactly instead of leaving it to conversion, so the
        // get_if<T> in Replayer::take finds the value under the same type.
        values_.emplace_back(std::in_place_type<T>, value);
    }

    std::vector<FieldValue>& values_;
    const RemapReference& remap_;
};

// Pass 2: writes the recorded values back in the same order. A value of
// another type (a fields list that changed in between) is skipped.
class Replayer final : public Fields {
public:
    explicit Replayer(const std::vector<FieldValue>& values) : values_(values) {}

    void operator()(std::string_view, bool& v) override { take(v); }
    void operator()(std::string_view, int& v) override { take(v); }
    void operator()(std::string_view, float& v) override { take(v); }
    void operator()(std::string_view, std::string& v) override { take(v); }
    void operator()(std::string_view, Vec2& v) override { take(v); }
    void operator()(std::string_view, Vec3& v) override { take(v); }
    void operator()(std::string_view, Color& v) override { take(v); }
    void operator()(std::string_view, SpritePtr& v) override { take(v); }
    void operator()(std::string_view, std::vector<int>& v) override { take(v); }
    void operator()(std::string_view, std::vector<float>& v) override { take(v); }
    void operator()(std::string_view, std::vector<std::string>& v) override { take(v); }
    void operator()(std::string_view, std::vector<Vec3>& v) override { take(v); }
    void operator()(std::string_view, std::vector<SpritePtr>& v) override { take(v); }
    void reference(std::string_view, ObjectId, Object*& assigned, ComponentPicker) override { take(assigned); }
    // The recorded list replaces the old one whole, length included; an empty recording empties
    // it. When take finds no list at this position, the target's list is left as it was.
    void referenceList(std::string_view, RefList& list, ComponentPicker) override {
        std::vector<Object*> targets;
        if (!take(targets)) return;
        list.resize(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) list.set(i, targets[i]);
    }

private:
    template <class T>
    bool take(T& out) {
        // When the target visits more fields than were recorded, the extra ones keep their values.
        if (next_ >= values_.size()) return false;
        // The position moves on even when the type does not match, so one odd field uses up one
        // value and the later ones stay aligned. With 3, 0.5f and true recorded, a target visiting
        // int, string, bool gets 3, keeps its string and gets true.
        const T* value = std::get_if<T>(&values_[next_++]);
        if (value) out = *value;
        return value != nullptr;
    }

    const std::vector<FieldValue>& values_;
    size_t next_ = 0;
};

}  // namespace

// Values are paired by position alone, as neither pass looks at field names; that is why both
// components must declare the same fields in the same order. All reading and remapping from `from`
// is finished before the first write to `to`.
void copyFields(Component& from, Component& to, const RemapReference& remap) {
    std::vector<FieldValue> values;
    Recorder recorder(values, remap);
    from.fields(recorder);
    Replayer replayer(values);
    to.fields(replayer);
}

}  // namespace eng
