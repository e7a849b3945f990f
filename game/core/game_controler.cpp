// The hub's reactions. Steps that reach the shopper's animations, the bought-item display and the
// list bar arrive with those components.
#include "game/core/game_controler.h"

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "game/core/invoke_tool.h"

namespace game {

namespace {
// How long the happy animation from a purchase shows before the shopper is sent back to idle.
constexpr float kBackToIdleSeconds = 1.5f;
}  // namespace

std::string GameControler::ParTypeName(ParType type) {
    switch (type) {
        case ParType::MyParticalSystem: return "MyParticalSystem";
        case ParType::LookNice: return "LookNice";
        case ParType::SmashEgg: return "SmashEgg";
    }
    // A number cast from outside the enum becomes its decimal text, so the template look-up fails
    // with a path that shows the bad value.
    return std::to_string(static_cast<int>(type));
}

void GameControler::onCreate() {
    ADControler = node().getComponent<game::ADControler>();
    audioControler = node().getComponent<AudioControler>();
    model = node().getComponent<Model>();
    // AnimationShowControler and UIControler are looked up here, in that order, once they exist.
}

void GameControler::OnSucceedBuyItem(NeedToBuy& needToBuy) {
    eng::log::message("成功购买了<color=green>" + GamePanelName(needToBuy.needBuyPanel) +
                      "</color>类型的商品： ，该商品的ID为" + std::to_string(needToBuy.needBuyId));
    needToBuy.isSucceedBuy = true;
    // AnimationShowControler.ShowPlayerAnim(Zheng_ChooseRight_Happy, -1) plays the happy shopper here,
    // then ItemShowControler.ShowItem(needToBuy) flies the item into the cart.
    startRoutine(InvokeTool::InvokeMethord(kBackToIdleSeconds, [this] { ReturnShopperToIdle(); }));
    // OnCompletePanelRecoverToBefore() snaps the list bar (DirectionUIControler) back here.
}

void GameControler::ReturnShopperToIdle() {
    // AnimationShowControler.ShowPlayerAnim(Ce_Idle, -1) turns the shopper back to its idle side view here.
}

// Every call creates a new instance, so effects can overlap under one parent.
eng::ParticleEffect* GameControler::ShowParasticalSystem(ParType type, eng::Node* parent, float keepTime) {
    std::string path = "ParSystems/" + ParTypeName(type);
    eng::Node* instance = eng::instantiate(world(), path, parent);
    if (!instance) {
        eng::log::error("GameControler: no particle effect \"" + path + "\"");
        return nullptr;
    }
    // Resets whatever offset and scale the template was saved with, so the effect sits at the
    // parent's origin at its natural size.
    instance->setLocalPosition({0, 0, 0});
    instance->setLocalScale({1, 1, 1});
    eng::ParticleEffect* effect = instance->getComponent<eng::ParticleEffect>();
    if (!effect) return nullptr;
    effect->play();
    // The effect can be destroyed with its parent before keepTime is over; the handle then gives
    // null and the stop is skipped.
    eng::Handle<eng::ParticleEffect> playing(effect);
    startRoutine(InvokeTool::InvokeMethord(keepTime, [playing] {
        if (eng::ParticleEffect* still = playing.get()) still->stop();
    }));
    return effect;
}

}  // namespace game
