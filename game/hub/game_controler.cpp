// The hub's reactions to a purchase and to the end of the list, and the shared particle effects.
#include "game/hub/game_controler.h"

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/ads/ad_controler.h"
#include "game/core/audio_controler.h"
#include "game/core/invoke_tool.h"
#include "game/core/model.h"
#include "game/shopfloor/animation_show_controler.h"
#include "game/shopfloor/direction_ui_controler.h"
#include "game/shopfloor/item_show_controler.h"
#include "game/shopfloor/player_controler.h"
#include "game/shopfloor/ui_controler.h"

namespace game {

namespace {
// Carries out what a purchase sets off on the shop floor and passes the panels' requests on to the
// components that serve them. Components on the hub node are kept as handles from onCreate; the
// bought-item display, the shopper and the list bar are looked up in the world at each use. Any of
// them may be absent, and the step that needs it is then skipped. Timed steps run as delayed
// routines on this component.
constexpr float kBackToIdleSeconds = 1.5f;
}  // namespace

// The result becomes part of a template path, so these strings must match the template names
// exactly.
std::string GameControler::ParTypeName(ParType type) {
    switch (type) {
        case ParType::MyParticalSystem: return "MyParticalSystem";
        case ParType::LookNice: return "LookNice";
        case ParType::SmashEgg: return "SmashEgg";
    }
    // Reached only by a value outside the enum: 7 gives "7". The switch has no default, so a
    // compiler can warn when a new effect lacks its case.
    return std::to_string(static_cast<int>(type));
}

void GameControler::fields(eng::Fields& f) {
    f("model", model);
    f("audioControler", audioControler);
    f("uiControler", uiControler);
    f("animationControler", animationControler);
    f("ADControler", ADControler);
    f("playingTime", playingTime);
}

void GameControler::onCreate() {
    // The type is written with its namespace because the member of the same name hides it inside
    // this class.
    ADControler = node().getComponent<game::ADControler>();
    audioControler = node().getComponent<AudioControler>();
    model = node().getComponent<Model>();
    animationControler = node().getComponent<AnimationShowControler>();
    uiControler = node().getComponent<UIControler>();
}

void GameControler::OnSucceedBuyItem(NeedToBuy& needToBuy) {
    eng::log::message("成功购买了<color=green>" + GamePanelName(needToBuy.needBuyPanel) +
                      "</color>类型的商品： ，该商品的ID为" + std::to_string(needToBuy.needBuyId));
    // Marked through the reference, so the list entry itself changes, and before ShowItem receives
    // it.
    needToBuy.isSucceedBuy = true;
    ShowPlayerAnim(PlayerAnim::Zheng_ChooseRight_Happy, -1);
    if (ItemShowControler* cart = world().findComponent<ItemShowControler>()) cart->ShowItem(needToBuy);
    else eng::log::warning("GameControler: no bought-item display in the scene");
    // Only the clothes panel's purchases are worn; other goods just go to the bought-item display.
    if (needToBuy.needBuyPanel == GamePanel::ClothesPanel) DressTheShopper();
    // The happy action gets 1.5 s before the idle one replaces it. The icon strip below does not
    // wait for that and goes back at once.
    startRoutine(InvokeTool::InvokeMethord(kBackToIdleSeconds, [this] { ReturnShopperToIdle(); }));
    OnCompletePanelRecoverToBefore();
}

// Bought clothes or shoes are worn on the shop floor for the rest of the visit.
void GameControler::DressTheShopper() {
    PlayerControler* shopper = world().findComponent<PlayerControler>();
    const Model* visit = model.get();
    if (!shopper || !visit) return;
    // Wear reports by its result whether it had something to put on; a failure is logged and the
    // purchase still stands.
    if (!shopper->Wear(visit->clothesWorn)) eng::log::warning("GameControler: nothing to wear for item " + std::to_string(visit->clothesWorn));
}

void GameControler::OnBuyAllItem() {
    if (UIControler* ui = uiControler.get()) ui->OnBuyAllItem();
}

void GameControler::OnCompletePanelRecoverToBefore() {
    if (DirectionUIControler* bar = world().findComponent<DirectionUIControler>()) bar->OnCompletePanelRecoverToBefore();
}

void GameControler::ReturnShopperToIdle() { ShowPlayerAnim(PlayerAnim::Ce_Idle, -1); }

void GameControler::ShowPlayerAnim(PlayerAnim anim, int loops) {
    if (AnimationShowControler* animations = animationControler.get()) animations->ShowPlayerAnim(anim, loops);
}

void GameControler::WobbleListArrows() {
    if (DirectionUIControler* bar = world().findComponent<DirectionUIControler>()) bar->LeftAndRightButtonDoShake();
}

BasePanel* GameControler::OpenPanel(GamePanel panel) {
    UIControler* ui = uiControler.get();
    // A hub without a UIControler gives null, the same answer as a refused panel, so callers need
    // one check for both.
    return ui ? ui->InitTheGamePanel(panel) : nullptr;
}

eng::ParticleEffect* GameControler::ShowParasticalSystem(ParType type, eng::Node* parent, float keepTime) {
    std::string path = "ParSystems/" + ParTypeName(type);
    eng::Node* instance = eng::instantiate(world(), path, parent);
    if (!instance) {
        eng::log::error("GameControler: no particle effect \"" + path + "\"");
        return nullptr;
    }
    // Position and scale are set over whatever the template was saved with, so the effect sits at
    // the parent's origin and takes its size from the parent.
    instance->setLocalPosition({0, 0, 0});
    instance->setLocalScale({1, 1, 1});
    eng::ParticleEffect* effect = instance->getComponent<eng::ParticleEffect>();
    // The instance stays under the parent even when its root has no effect to play.
    if (!effect) return nullptr;
    effect->play();
    // A handle is captured, not the raw pointer, because the parent and its effect may be
    // destroyed before keepTime is over; get() then gives null and the stop is skipped.
    eng::Handle<eng::ParticleEffect> playing(effect);
    startRoutine(InvokeTool::InvokeMethord(keepTime, [playing] {
        if (eng::ParticleEffect* still = playing.get()) still->stop();
    }));
    return effect;
}

}  // namespace game
