// Name look-ups over an armature's bones, slots and animations.
#include "engine/anim/armature_data.h"

namespace eng {
namespace {

template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int ArmatureData::boneIndex(std::string_view name) const { return indexByName(bones, name); }
int ArmatureData::slotIndex(std::string_view name) const { return indexByName(slots, name); }
int ArmatureData::animationIndex(std::string_view name) const { return indexByName(animations, name); }

}  // namespace eng
