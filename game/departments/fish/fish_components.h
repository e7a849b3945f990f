// Registers the components of the fish tank by their template names; the game's registry
// (game/game_registry.cpp) calls it, so a department's components are listed in its own folder.
#pragma once

#include "engine/resources/component_registry.h"
#include "game/departments/fish/catch_fish_ad_panel.h"
#include "game/departments/fish/fish_anim_tool.h"
#include "game/departments/fish/fish_panel.h"
#include "game/departments/fish/little_fish_controler.h"
#include "game/departments/fish/little_pao_pao_controler.h"
#include "game/departments/fish/net_tool.h"
#include "game/departments/fish/paopao_show_anim.h"

namespace game {

inline void registerFishComponents() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.add<FishPanel>();
    registry.add<FishAnimTool>();
    registry.add<NetTool>();
    registry.add<CatchFishADPanel>();
    registry.add<LittleFishControler>();
    registry.add<littlePaoPaoControler>();
    registry.add<paopaoShowAnim>();
}

}  // namespace game
