// Sound effects over the engine's one-shot voices; the engine keeps each decoded clip for the run.
#include "game/core/audio_controler.h"

#include <array>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "game/core/grownup_settings.h"

namespace game {

namespace {
// Turns effect values into clip paths, plays them scaled by the effects volume, and gives presses
// on the UI their sound. PlaySound keeps the paths in one map shared by all callers and asks
// SoundName for those not yet in it. SoundName reads this table by position, so the names must
// keep the order of SoundEffectEnum: value 3 gives "ButtonClick".
constexpr std::array<std::string_view, AudioControler::kSoundEffectCount> kNames = {
    "ChooseError", "Chooseright", "CatchTheToy", "ButtonClick", "ThingsDrop", "AppearTheTicket",
    "BoxToHand", "CatchFish", "Click", "Ding", "FishWasCatching", "ItemFlying", "ItemInBox",
    "OnComplete", "RoleTheEgg", "GetKard", "ScanCode", "TakeMoney", "ShovelThings", "ThingsDrop1",
    "ThingsDrop2", "ThingsDrop3", "SmashTheEgg", "Walking", "ParticalSoundEffect", "OpenTheDoor",
    "CloseTheDoor", "KardShow", "ItemInBag", "Paper", "RockRf",
};
}  // namespace

std::string AudioControler::SoundName(SoundEffectEnum sound) {
    int value = static_cast<int>(sound);
    // The empty name is what tells PlaySound to warn and stop.
    if (value < 0 || value >= kSoundEffectCount) return {};
    return std::string(kNames[static_cast<size_t>(value)]);
}

std::map<AudioControler::SoundEffectEnum, std::string>& AudioControler::dict() {
    static std::map<SoundEffectEnum, std::string> clips;
    return clips;
}

void AudioControler::PlaySound(SoundEffectEnum sound, float value) {
    auto& clips = dict();
    auto found = clips.find(sound);
    if (found == clips.end()) {
        std::string name = SoundName(sound);
        if (name.empty()) {
            eng::log::warning("AudioControler: no sound effect " + std::to_string(static_cast<int>(sound)));
            return;
        }
        // Stored before the volume is looked at, so a muted effect still shows up in soundDict.
        found = clips.emplace(sound, "AudioAsstes/" + name).first;
    }
    int percent = grownups::EffectsVolume();
    if (percent <= 0) return;
    // The cast avoids integer division, which would give 0 here. At half of kFullVolume, a value
    // of 0.8 plays at 0.4.
    if (percent < grownups::kFullVolume) value *= static_cast<float>(percent) / grownups::kFullVolume;
    eng::Audio::instance().playOneShot(found->second, value);
}

void AudioControler::onFrame(float) { PlayTapSound(world(), drawList_, hits_); }

void AudioControler::PlayTapSound(eng::World& world, eng::DrawList& drawList, std::vector<eng::Node*>& hits) {
    eng::Pointer& pointer = world.pointer();
    if (!pointer.wentDownThisFrame()) return;
    eng::raycastUI(world, pointer.position(), drawList, hits);
    if (hits.empty()) return;
    eng::Node* topmost = hits.front();
    eng::log::message(topmost->name());
    // Only the topmost node itself is asked: a picture that lies over a button and takes the hit
    // sounds as Click.
    bool onButton = topmost->getComponent<eng::Button>() != nullptr;
    PlaySound(onButton ? SoundEffectEnum::ButtonClick : SoundEffectEnum::Click, 1.0f);
}

}  // namespace game
