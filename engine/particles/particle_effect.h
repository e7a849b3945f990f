// A particle effect: an emitter whose fields a node template sets, a fixed
// pool of particles simulated in game time, and their drawing as sprite quads.
//
// Particles live in the space of the effect's node: positions, speeds, sizes
// and gravity are layout units of that node, angles are degrees in it (0 is
// +x, 90 up). Moving, turning or scaling the node carries every live particle
// along with it; particles do not stay behind in the world.
//
// Ranges are [min, max] pairs: each particle picks its value in between.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/particles/emission_clock.h"
#include "engine/particles/particle.h"
#include "engine/render/drawable.h"
#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace eng {

class ParticleEffect final : public Component, public Drawable {
    ENG_COMPONENT(ParticleEffect)
public:
    // The most particles one effect holds, whatever maxParticles says.
    static constexpr int kParticleLimit = 10000;

    SpritePtr sprite;                   // what each particle shows
    std::vector<SpritePtr> sprites;     // more choices: each particle picks one of sprite and these
    float duration = 1;                 // seconds of emission per cycle
    bool looping = false;               // starts a new cycle when one ends
    bool playOnStart = true;            // plays by itself before its first frame
    float rate = 10;                    // particles per second while emitting
    std::vector<float> burstTimes;      // seconds into the cycle, in [0, duration)
    std::vector<int> burstCounts;       // particles of each burst, paired with burstTimes
    int maxParticles = 100;             // live particles at most; more are not emitted
    Vec2 lifetime{1, 1};                // seconds, [min, max]
    Vec2 speed{100, 200};               // layout units per second, [min, max]
    Vec2 angle{0, 360};                 // degrees of the direction of emission, [min, max]
    float spawnRadius = 0;              // particles are born within this distance of the node's origin
    Vec2 gravity{0, 0};                 // layout units per second squared
    float drag = 0;                     // speed decays as e^(-drag x seconds); 0 keeps it
    Vec2 startSize{40, 40};             // layout units of the sprite's longer side at birth, [min, max]
    Vec2 endSize{40, 40};               // ... at the end of life, [min, max]
    Color startColor = Color::white();  // colour and alpha at birth, blended linearly ...
    Color endColor = Color::white();    // ... to these at the end of life
    std::vector<Vec3> tints;            // RGB colours; each particle picks one to multiply by (none: white)
    float fadeIn = 0;                   // fraction of life over which alpha rises from 0
    float fadeOut = 0.3f;               // fraction of life at its end over which alpha falls to 0
    Vec2 rotationSpeed{0, 0};           // degrees per second, [min, max]
    Vec2 startRotation{0, 0};           // degrees, [min, max]

    // Declares the fields above for templates, clones and dumps.
    void fields(Fields& f) override;

    // Starts emitting from the cycle's beginning; particles already alive stay.
    void play();
    // Ends emission; live particles finish their lives, fading out as they end.
    void stop();
    // Removes every live particle at once; emission goes on if playing.
    void clear();
    // True while emitting.
    bool isPlaying() const { return clock_.running(); }
    // True while emitting or while any particle is alive.
    bool isAlive() const { return isPlaying() || count_ > 0; }
    size_t particleCount() const { return count_; }
    // The live particles, oldest first. Good until the next frame.
    std::span<const Particle> particles() const { return {pool_.data(), count_}; }

    // Plays when playOnStart is set.
    void onStart() override;
    // Ages and moves the particles, then emits what the cycle has due.
    void onFrame(float dt) override;
    // Each particle as a sprite quad of its size, rotation and colour times the node's group alpha.
    void draw(RenderContext& context) override;

private:
    void preparePool();
    void warnAboutSettings();
    EmissionSchedule schedule() const;
    void stepParticles(float dt);
    void emit(int count);
    Particle born();
    void refreshLook(Particle& p) const;
    const SpritePtr* spriteOf(const Particle& p) const;

    std::vector<Particle> pool_;        // sized once per play; [0, count_) are alive
    size_t count_ = 0;
    EmissionClock clock_;
    bool warned_ = false;
};

}  // namespace eng
