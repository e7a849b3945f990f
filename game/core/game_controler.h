// The hub of the main scene: reacts to a bought item, plays the shared particle effects and keeps
// the play-time clock.
#pragma once

#include <string>

#include "engine/resources/fields.h"
#include "engine/scene/component.h"
#include "game/ads/ad_controler.h"
#include "game/core/audio_controler.h"
#include "game/core/model.h"
#include "game/core/need_to_buy.h"

namespace eng {
class Node;
class ParticleEffect;
}

namespace game {

class AnimationShowControler;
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
    eng::Handle<game::ADControler> ADControler;      // the ad marker on the hub node
    eng::Handle<AnimationShowControler> animationControler;  // the shopper's animations on the hub node
    eng::Handle<UIControler> uiControler;            // panel creation on the hub node
    float playingTime = 0;  // seconds since the visit began or since the last egg smash

    void fields(eng::Fields& f) override;
    void onCreate() override;
    void onFrame(float dt) override { playingTime += dt; }

    // A department game bought its item: marks `needToBuy` (the entry in Model::needToBuy) bought.
    void OnSucceedBuyItem(NeedToBuy& needToBuy);
    // Every list entry is bought: the checkout opens 1.8 s later (through UIControler).
    void OnBuyAllItem();
    // Puts the list bar's icon strip back at its start position.
    void OnCompletePanelRecoverToBefore();
    // Plays the effect `type` under `parent` and stops it after `keepTime` seconds; the instance stays
    // under `parent`. Returns the effect on the instance's root: null when the root has none, or
    // (logged) when the template is missing or `parent` is gone.
    eng::ParticleEffect* ShowParasticalSystem(ParType type, eng::Node* parent, float keepTime);

    // The value's name ("LookNice").
    static std::string ParTypeName(ParType type);

private:
    void ReturnShopperToIdle();
};

}  // namespace game
