// The engine's own components, registered by their template names.
#include "engine/engine_components.h"

#include "engine/resources/component_registry.h"
#include "engine/anim/armature.h"
#include "engine/anim/keyframe_animator.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/rect_size.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/edge_fill.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_anchor.h"
#include "engine/ui/tap_area.h"
#include "engine/ui/text.h"

namespace eng {

// Fills the shared component registry with the engine's component types, one add call for each, in
// a single pass with no conditions.
void registerEngineComponents() {
    auto& registry = ComponentRegistry::instance();
    // The type argument is all that an entry gives here, so each type needs its full definition
    // from the includes above. A new engine component takes three edits: its include, its add line
    // in this run, and its name in the header's list, which repeats these types in the same order.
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
