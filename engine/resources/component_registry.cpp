// The component type registry and the engine's own registrations.
#include "engine/resources/component_registry.h"

#include "engine/anim/armature.h"
#include "engine/anim/keyframe_animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/screen_anchor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/edge_fill.h"
#include "engine/ui/tap_area.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_size.h"
#include "engine/ui/text.h"

namespace eng {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(std::string_view typeName, std::type_index type, Factory factory) {
    auto it = entries_.find(typeName);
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

void registerEngineComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<Image>();
    registry.add<Button>();
    registry.add<Text>();
    registry.add<FadeGroup>();
    registry.add<RectSize>();
    registry.add<DrawingLayer>();
    registry.add<Mask>();
    registry.add<SoundSource>();
    registry.add<Canvas>();
    registry.add<ParticleEffect>();
    registry.add<KeyframeAnimator>();
    registry.add<PhysicsBody>();
    registry.add<BoxCollider>();
    registry.add<Armature>();
    registry.add<ScreenAnchor>();
    registry.add<HorizontalLayout>();
    registry.add<EdgeFill>();
    registry.add<TapArea>();
}

}  // namespace eng
