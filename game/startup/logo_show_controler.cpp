// Logo animation, its sounds, and the hand-over to the title.
#include "game/startup/logo_show_controler.h"

#include <array>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/invoke_tool.h"

namespace game {
namespace {
// The frame events that play a clip, in the order of audioClips.
constexpr std::array<std::string_view, 5> kSoundEvents = {"人物跳进", "棒棒糖扭动", "弹", "白色背景", "笑声-2"};
}  // namespace

void LogoShowControler::onStart() {
    eng::Armature* armature = player.get();
    if (!armature) {
        eng::log::warning("LogoShowControler: no logo armature");
        return;
    }
    // The listener belongs to the armature; the handle keeps it from reaching this component once gone.
    armature->addListener([self = eng::Handle<LogoShowControler>(this)](const eng::ArmatureEvent& e) {
        if (LogoShowControler* logo = self.get()) logo->onArmatureEvent(e);
    });
    armature->play("newAnimation", 1);
}

void LogoShowControler::onArmatureEvent(const eng::ArmatureEvent& e) {
    if (e.type == eng::ArmatureEvent::kFrameEvent) {
        eng::log::message(e.name);
        for (size_t i = 0; i < kSoundEvents.size(); ++i)
            if (e.name == kSoundEvents[i] && i < audioClips.size()) eng::Audio::instance().playOneShot(audioClips[i], 1.0f);
    } else if (e.type == eng::ArmatureEvent::kComplete) {
        startRoutine(InvokeTool::InvokeMethord(1.0f, [this] { world().loadScene(world().sceneIndex() + 1); }));
    }
}

}  // namespace game
