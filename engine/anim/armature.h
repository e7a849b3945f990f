// A skeletal figure on a node: bones posed by named animations, slots drawing
// sprites on the bones in draw order. Its data (armature_data.h) is in its own
// units; the node's transform places and scales it, and a negative node scale
// mirrors it. Time advances in its frame tick by the frame's dt x timeScale.
//
// Animations play on layers; higher layers override the bones they key
// (armature_pose.h). A play counts its plays and raises "frameEvent" for each
// frame event its time passes and "complete" once after its last play (never
// for a loop). Listeners belong to the component and go with it; one may
// destroy the node or start another animation while events are raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/armature_data.h"
#include "engine/anim/armature_play.h"
#include "engine/anim/armature_pose.h"
#include "engine/render/drawable.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

// What a listener hears: a frame event or the end of an animation's last play.
struct ArmatureEvent {
    static constexpr std::string_view kFrameEvent = "frameEvent";
    static constexpr std::string_view kComplete = "complete";

    std::string type;       // kFrameEvent or kComplete
    std::string name;       // the frame event's name, or the animation's for kComplete
    std::string animation;  // the animation that raised it
};

using ArmatureListener = std::function<void(const ArmatureEvent&)>;

class Armature final : public Component, public Drawable {
    ENG_COMPONENT(Armature)
public:
    std::string armature;     // resource path of NAME.armature.json, "Players/PlayerZheng"
    std::string animation;    // played when the component starts; empty for none
    int playTimes = -1;       // plays of `animation`: -1 its own count, 0 forever
    float timeScale = 1;      // speed of every animation; 0 or less holds them
    Color tint = Color::white();

    void fields(Fields& f) override;

    // Plays `name` from its start on layer 0, replacing everything there (over
    // the animation's own fadeInTime). playTimes -1: its own count; 0: forever.
    // A missing animation is logged and changes nothing; answers whether it started.
    bool play(std::string_view name, int playTimes = -1);
    // Fades `name` in over `fadeSeconds` (below 0: its own fadeInTime) on
    // `layer`, fading out and then dropping what plays on that layer and group.
    bool fadeIn(std::string_view name, float fadeSeconds, int playTimes = -1, int layer = 0,
                std::string_view group = "");
    // Every play stops where it is, holding its pose; nothing more is raised.
    void stop();
    // True while any animation runs (not finished, stopped or fading out).
    bool isPlaying() const;
    // The animation most recently started; empty before any.
    const std::string& lastAnimationName() const { return lastAnimation_; }
    bool hasAnimation(std::string_view name);
    std::vector<std::string> animationNames();

    // Adds a listener for every event; answers its id (0 for an empty function).
    int addListener(ArmatureListener listener);
    void removeListener(int id);

    // ---- the current pose, for tests and dumps (none for an unknown bone)
    // A bone's local transform: its setup pose with the animations' offsets.
    std::optional<BonePose> boneLocal(std::string_view bone);
    // A bone's transform in armature units, relative to this node.
    std::optional<Affine> boneWorld(std::string_view bone);
    // Shows or hides a slot for good, whatever the animations say (a costume put on); answers
    // false for an unknown slot.
    bool setSlotShown(std::string_view slot, bool shown);
    // False for an unknown slot.
    bool slotVisible(std::string_view slot);
    // The slot's sprite resource path; empty for none or an unknown slot.
    std::string slotSprite(std::string_view slot);

    void onStart() override;
    void onFrame(float dt) override;
    void onDestroy() override;
    void draw(RenderContext& context) override;

private:
    const ArmatureData* data();
    const ArmaturePose* pose();
    bool start(std::string_view name, float fadeSeconds, int playTimes, int layer, std::string_view group,
               bool wholeLayer);
    void insertPlay(ArmaturePlay play);
    bool playExists(uint64_t serial) const;
    void dispatch(const std::vector<RaisedEvent>& raised);
    void raise(const ArmatureEvent& event);

    ArmatureDataPtr data_;
    std::string loadedPath_;  // the `armature` data_ was loaded for
    bool loadTried_ = false;
    std::vector<ArmaturePlay> plays_;  // sorted by layer, oldest first within one
    uint64_t nextSerial_ = 1;
    std::string lastAnimation_;
    ArmaturePose pose_;
    std::vector<std::pair<int, bool>> shownSlots_;  // slot index, shown: set by setSlotShown
    bool poseDirty_ = true;
    std::vector<std::pair<int, std::shared_ptr<const ArmatureListener>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace eng
