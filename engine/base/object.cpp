// Process-wide slot registry behind Handle<T>.
#include "engine/base/object.h"

namespace eng {

ObjectRegistry& ObjectRegistry::instance() {
    static ObjectRegistry registry;
    return registry;
}

ObjectId ObjectRegistry::add(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectRegistry::release(ObjectId id) {
    if (id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    // An object marked destroyed is released again by its destructor. The changed generation stops
    // that second call, which would otherwise list the slot as free twice and hand it to two
    // objects.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // On wrap-around 0 is skipped, since it means no object.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

}  // namespace eng
