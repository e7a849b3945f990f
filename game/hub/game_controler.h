// The hub of the main scene: reacts to a bought item, plays the shared particle effects and keeps
// the play-time clock. It is also the one door through which panels reach the shop floor (the
// shopper's animations, the list bar's arrows, opening another panel), so no panel includes a
// shop-floor header.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "game/core/game_panel.h"
#include "game/core/need_to_buy.h"
#include "game/core/shopper_anims.h"

namespace eng {
class Node;
class ParticleEffect;
}

namespace game {

class ADControler;
class AnimationShowControler;
class AudioControler;
class BasePanel;
class Model;
class UIControler;

// One per main scene, on the hub node beside Model, SaveControler, AudioControler, UIControler,
// AnimationShowControler and ADControler.
class GameControler final : public eng::Component {
    ENG_COMPONENT(GameControler)
public:
    // The particle-effect templates, loaded from "ParSystems/" + the value's name.
    enum class ParType : int {
        MyParticalSystem = 0,  // the sparkle of a success or a correct tap
        LookNice = 1,          // the burst over a finished product, ticket or item
        SmashEgg = 2,          // the burst when the egg is smashed
    };

    eng::Handle<Model> model;                        // the visit model on the hub node
    eng::Handle<AudioControler> audioControler;      // the sound service on the hub node
    eng::Handle<UIControler> uiControler;            // panel creation on the hub node
    eng::Handle<AnimationShowControler> animationControler;  // the shopper's animations on the hub node
    eng::Handle<game::ADControler> ADControler;      // the ad marker on the hub node
    float playingTime = 0;  // seconds since the visit began or since the last egg smash

    void fields(eng::Fields& f) override;
    void onCreate() override;
    void onFrame(float dt) override { playingTime += dt; }

    // A department game bought its item: marks `needToBuy` (the entry in Model::needToBuy) bought.
    void OnSucceedBuyItem(NeedToBuy& needToBuy);
    // Every list entry is bought: the checkout opens 1.8 s later (through UIControler).
    void OnBuyAllItem();
    // The shopper puts on the clothes or shoes bought (Model::clothesWorn).
    void DressTheShopper();
    // Puts the list bar's icon strip back at its start position.
    void OnCompletePanelRecoverToBefore();
    // Plays the effect `type` under `parent` and stops it after `keepTime` seconds; the instance stays
    // under `parent`. Returns the effect on the instance's root: null when the root has none, or
    // (logged) when the template is missing or `parent` is gone.
    eng::ParticleEffect* ShowParasticalSystem(ParType type, eng::Node* parent, float keepTime);

    // ---- What panels ask of the shop floor.
    // Plays one of the shopper's actions (`loops` as the armature takes it: -1 for its own count).
    void ShowPlayerAnim(PlayerAnim anim, int loops = -1);
    // Wobbles the list bar's two walk arrows, to show the child where to go next.
    void WobbleListArrows();
    // Opens another panel as a sign tap would; null when it is refused or cannot be made.
    BasePanel* OpenPanel(GamePanel panel);

    // The value's name ("LookNice").
    static std::string ParTypeName(ParType type);

private:
    void ReturnShopperToIdle();
};

}  // namespace game
