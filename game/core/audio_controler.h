// The game's sound effects by name, and the tap sound of every press on the screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/draw_order.h"

namespace eng {
class Node;
class World;
}

namespace game {

// Sits on the hub of the main scene for the tap sound; PlaySound works from anywhere.
class AudioControler final : public eng::Component {
    ENG_COMPONENT(AudioControler)
public:
    // Every effect; each names its clip "AudioAsstes/" + the value's name.
    enum class SoundEffectEnum : int {
        ChooseError, Chooseright, CatchTheToy, ButtonClick, ThingsDrop, AppearTheTicket, BoxToHand, CatchFish,
        Click, Ding, FishWasCatching, ItemFlying, ItemInBox, OnComplete, RoleTheEgg, GetKard, ScanCode,
        TakeMoney, ShovelThings, ThingsDrop1, ThingsDrop2, ThingsDrop3, SmashTheEgg, Walking,
        ParticalSoundEffect, OpenTheDoor, CloseTheDoor, KardShow, ItemInBag, Paper, RockRf,
    };
    static constexpr int kSoundEffectCount = 31;

    // The value's name ("Chooseright"); empty for a value outside the enumeration.
    static std::string SoundName(SoundEffectEnum sound);
    // Plays the effect once, overlapping whatever else plays, at `value` (0 to 1). A missing clip is silent.
    static void PlaySound(SoundEffectEnum sound, float value);
    // The clips asked for so far in this run, by effect; never cleared.
    static const std::map<SoundEffectEnum, std::string>& soundDict() { return dict(); }

    // A press that went down this frame on a UI element: ButtonClick on a button, Click on anything else.
    void onFrame(float dt) override;
    // The tap sound rule, for every scene that has it (the title too); the list and hits are reused storage.
    static void PlayTapSound(eng::World& world, eng::DrawList& drawList, std::vector<eng::Node*>& hits);

private:
    static std::map<SoundEffectEnum, std::string>& dict();
    eng::DrawList drawList_;      // kept so the per-press ray cast reuses its storage
    std::vector<eng::Node*> hits_;
};

}  // namespace game
