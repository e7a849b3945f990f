// Registers the engine's and the game's component types with the template loader.
#include "game/game_registry.h"

#include "engine/resources/component_registry.h"
#include "game/ads/ad_controler.h"
#include "game/ads/ad_icon_tool.h"
#include "game/core/audio_controler.h"
#include "game/core/game_controler.h"
#include "game/core/game_manager.h"
#include "game/core/model.h"
#include "game/core/save_controler.h"
#include "game/demo/demo_board.h"
#include "game/demo/demo_draggable.h"
#include "game/effects/cloud_anim.h"
#include "game/effects/do_tween_tool.h"
#include "game/startup/load_controler.h"
#include "game/startup/logo_change.h"
#include "game/startup/logo_show_controler.h"
#include "game/startup/turn_to_next_scence.h"

namespace game {

void registerGameComponents() {
    eng::registerEngineComponents();
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<DemoBoard>();
    registry.add<DemoDraggable>();
    registry.add<ADControler>();
    registry.add<ADIconTool>();
    registry.add<Model>();
    registry.add<SaveControler>();
    registry.add<AudioControler>();
    registry.add<GameControler>();
    registry.add<GameManager>();
    registry.add<LogoShowControler>();
    registry.add<LogoChange>();
    registry.add<LoadControler>();
    registry.add<TurnToNextScence>();
    registry.add<CloudAnim>();
    registry.add<DoTweenTool>();
}

}  // namespace game
