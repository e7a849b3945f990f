// Plays keyframe clips from a controller file (keyframe_controller.h) on a
// node and its descendants: triggers start clips by name, a default clip
// plays on start. Clips run in scaled game time; a looping clip wraps, any
// other stops at its end and holds its last frame.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/keyframe_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class KeyframeAnimator final : public Component {
    ENG_COMPONENT(KeyframeAnimator)
public:
    std::string controller;   // resource path of the controller file, "Animators/EggMachine"
    std::string defaultClip;  // clip played on start; empty takes the controller's own (if any)

    void fields(Fields& f) override {
        f("controller", controller);
        f("defaultClip", defaultClip);
    }

    // Plays the clip the trigger names, from its start. An unknown trigger is logged and ignored.
    void setTrigger(std::string_view trigger);
    // Plays `clip` from its start; false (logged) when the controller has no such clip.
    bool play(std::string_view clip);
    // True while a clip runs (always for a looping one).
    bool isPlaying() const { return playing_; }
    // The clip playing or last played; empty before any.
    const std::string& currentClip() const;
    // Seconds into the current clip (wrapped for a looping one).
    float clipTime() const { return clipTime_; }

    // Plays the default clip unless a trigger came first.
    void onStart() override;
    // Moves the clip on by `dt` and writes its tracks.
    void onFrame(float dt) override;

private:
    const KeyframeController* loaded();
    void bindTracks();
    void apply(float time);
    void applyTrack(const KeyframeTrack& track, Node& target, float time);
    void warnOnce(const std::string& key, const std::string& text);
    std::string who() const;

    std::optional<KeyframeController> controller_;
    std::string loadedPath_;
    bool loadTried_ = false;
    std::shared_ptr<const KeyframeClip> clip_;
    std::vector<Handle<Node>> targets_;  // one per track of clip_; null where the node is missing
    float elapsed_ = 0;
    float clipTime_ = 0;
    bool playing_ = false;
    std::set<std::string> warned_;
};

}  // namespace eng
