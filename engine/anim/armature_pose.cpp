// Layer-by-layer blending of the plays' keyed values over the setup pose,
// then the bone chain from the roots down.
#include "engine/anim/armature_pose.h"

#include "engine/anim/armature_track.h"

namespace eng {
namespace {

// A blended value: contributions by weight, the rest from below.
template <class T>
struct Mix {
    // Sum of the weights added so far; it can pass 1, for instance while two plays of a layer are
    // both at full weight.
    float weight = 0;
    T sum{};
    void add(float w, T value) {
        weight += w;
        sum = sum + value * w;
    }
    // Under a total of 1 the remainder comes from `below`: value 8 at weight 0.25 over 4 gives 2 +
    // 4 * 0.75 = 5. From 1 up the sum is averaged instead: 6 at weight 1 and 12 at 0.5 sum to 12,
    // and 12 / 1.5 = 8.
    T over(T below) const {
        if (weight <= 0) return below;
        if (weight >= 1) return sum * (1 / weight);
        return sum + below * (1 - weight);
    }
};

// A value that cannot blend: the contribution with the largest weight wins,
// the value from below counting with the weight left over.
template <class T>
struct Pick {
    float best = 0;
    float weight = 0;
    T value{};
    void add(float w, T v) {
        weight += w;
        // On equal weights the later play in the list wins.
        if (w >= best) {
            best = w;
            value = v;
        }
    }
    // A lone contribution at 0.4 leaves 0.6 over, so `below` stays; at 0.5 the two tie and the
    // contribution wins.
    T over(T below) const { return best > 0 && best >= 1 - weight ? value : below; }
};

// Plays [first, last) share one layer.
using PlayRange = std::pair<std::vector<ArmaturePlay>::const_iterator, std::vector<ArmaturePlay>::const_iterator>;

// Blends one layer into `offsets`, which carry the result of the lower layers in and this layer's
// result out. Position, rotation and scale mix separately, so an animation that keys only rotation
// leaves the other two to the layers below.
void blendBones(const ArmatureData& data, PlayRange layer, std::vector<BonePose>& offsets) {
    for (size_t b = 0; b < offsets.size(); ++b) {
        Mix<Vec2> position, scale;
        Mix<float> rotation;
        for (auto p = layer.first; p != layer.second; ++p) {
            const AnimationData& anim = data.animations[p->animation];
            int track = anim.boneTrackOf[b];
            if (track < 0 || p->weight <= 0) continue;
            const BoneTrack& t = anim.bones[track];
            // Sampling needs at least one key, so a channel without keys must be skipped; it then
            // adds no weight either.
            if (!t.position.empty()) position.add(p->weight, sampleLinear(t.position, p->time));
            if (!t.rotation.empty()) rotation.add(p->weight, sampleLinear(t.rotation, p->time));
            if (!t.scale.empty()) scale.add(p->weight, sampleLinear(t.scale, p->time));
        }
        BonePose& o = offsets[b];
        Vec2 xy = position.over({o.x, o.y});
        Vec2 s = scale.over({o.scaleX, o.scaleY});
        o = {xy.x, xy.y, rotation.over(o.rotation), s.x, s.y};
    }
}

// Unlike bone offsets, slot values are absolute: they start as the setup values and keyed ones
// replace them by weight.
void blendSlots(const ArmatureData& data, PlayRange layer, std::vector<SlotPose>& slots) {
    for (size_t s = 0; s < slots.size(); ++s) {
        Pick<bool> visible;
        Pick<int> sprite;
        Mix<float> alpha;
        for (auto p = layer.first; p != layer.second; ++p) {
            const AnimationData& anim = data.animations[p->animation];
            int track = anim.slotTrackOf[s];
            if (track < 0 || p->weight <= 0) continue;
            const SlotTrack& t = anim.slots[track];
            if (!t.visible.empty()) visible.add(p->weight, sampleHeld(t.visible, p->time));
            if (!t.sprite.empty()) sprite.add(p->weight, sampleHeld(t.sprite, p->time));
            if (!t.alpha.empty()) alpha.add(p->weight, sampleLinear(t.alpha, p->time));
        }
        SlotPose& slot = slots[s];
        slot = {visible.over(slot.visible), sprite.over(slot.sprite), alpha.over(slot.alpha)};
    }
}

// Offsets add to position and rotation but multiply scale: setup scale 2 with offset 1.5 gives 3.
BonePose withOffset(const BonePose& setup, const BonePose& offset) {
    return {setup.x + offset.x, setup.y + offset.y, setup.rotation + offset.rotation, setup.scaleX * offset.scaleX,
            setup.scaleY * offset.scaleY};
}

}  // namespace

void computePose(const ArmatureData& data, const std::vector<ArmaturePlay>& plays, ArmaturePose& pose) {
    // pose.local holds the blended offsets until the setup pose is applied.
    pose.local.assign(data.bones.size(), BonePose{});
    pose.slots.resize(data.slots.size());
    for (size_t s = 0; s < data.slots.size(); ++s)
        pose.slots[s] = {data.slots[s].visible, data.slots[s].sprite, data.slots[s].alpha};
    // Each pass takes one run of plays with the same layer. Plays of a layer that were not
    // adjacent would blend as separate layers, hence the need for sorted input.
    for (auto first = plays.begin(); first != plays.end();) {
        auto last = first;
        while (last != plays.end() && last->layer == first->layer) ++last;
        blendBones(data, {first, last}, pose.local);
        blendSlots(data, {first, last}, pose.slots);
        first = last;
    }
    pose.world.resize(data.bones.size());
    for (size_t b = 0; b < data.bones.size(); ++b) {
        const BoneData& bone = data.bones[b];
        pose.local[b] = withOffset(bone.setup, pose.local[b]);
        Affine local = pose.local[b].matrix();
        // Reads the parent's world transform from this same pass, so a parent must come before its
        // children in data.bones.
        pose.world[b] = bone.parent >= 0 ? pose.world[bone.parent] * local : local;
    }
}

}  // namespace eng
