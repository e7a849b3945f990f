#include "engine/ui/event_system.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"
namespace eng {
void EventSystem::process() {
    Pointer& p = world_.pointer();
    p.beginFrame();
    for (auto& e : p.frameEvents()) p.apply(e);
}
}  // namespace eng
