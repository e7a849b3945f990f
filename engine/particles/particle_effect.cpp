// Particle effect: emission through the cycle clock, the pool's simulation
// step, the look over life, and the sprite quads drawn per particle.
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/render/render_context.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/fade_group.h"

namespace eng {
namespace {

// Alpha of the fades at `t`, the fraction of life gone.
float fadeAt(float t, float fadeIn, float fadeOut) {
    float fade = 1.0f;
    // With fadeIn 0.2, t = 0.1 gives 0.5. A fadeIn of 0 skips the division and starts at full
    // alpha.
    if (fadeIn > 0 && t < fadeIn) fade = t / fadeIn;
    // Taking the lower value lets the two fades overlap without a jump. With fadeOut 0.3, t = 0.85
    // gives 0.15 / 0.3 = 0.5.
    if (fadeOut > 0 && t > 1 - fadeOut) fade = std::min(fade, (1 - t) / fadeOut);
    return std::clamp(fade, 0.0f, 1.0f);
}

Vec2 direction(float degrees) {
    float r = degToRad(degrees);
    return {std::cos(r), std::sin(r)};
}

}  // namespace

void ParticleEffect::fields(Fields& f) {
    f("sprite", sprite);
    f("sprites", sprites);
    f("duration", duration);
    f("looping", looping);
    f("playOnStart", playOnStart);
    f("rate", rate);
    f("burstTimes", burstTimes);
    f("burstCounts", burstCounts);
    f("maxParticles", maxParticles);
    f("lifetime", lifetime);
    f("speed", speed);
    f("angle", angle);
    f("spawnRadius", spawnRadius);
    f("gravity", gravity);
    f("drag", drag);
    f("startSize", startSize);
    f("endSize", endSize);
    f("startColor", startColor);
    f("endColor", endColor);
    f("tints", tints);
    f("fadeIn", fadeIn);
    f("fadeOut", fadeOut);
    f("rotationSpeed", rotationSpeed);
    f("startRotation", startRotation);
}

// The pool is sized before the clock starts, so the first emission finds its room. Calling this
// while playing restarts the cycle and drops the fraction of a particle carried over.
void ParticleEffect::play() {
    warnAboutSettings();
    preparePool();
    clock_.start();
}

void ParticleEffect::stop() { clock_.stop(); }

// Only the count is reset; the pool keeps its memory and later births overwrite the old slots.
void ParticleEffect::clear() { count_ = 0; }

void ParticleEffect::onStart() {
    // An effect already started by a call to play keeps its cycle instead of being restarted here.
    if (playOnStart && !isPlaying()) play();
}

void ParticleEffect::onFrame(float dt) {
    // Stepping comes before emitting, so newborns are not aged by the frame they appear in, and
    // slots freed by deaths can be refilled at once.
    stepParticles(dt);
    if (isPlaying()) emit(clock_.advance(dt, schedule()));
}

// The pool holds maxParticles (within the limit); it only changes size here,
// so a playing effect never allocates.
void ParticleEffect::preparePool() {
    size_t capacity = static_cast<size_t>(std::clamp(maxParticles, 0, kParticleLimit));
    if (pool_.size() == capacity) return;
    // The count must drop before the pool shrinks, since the live range may not reach past its
    // end. Particles are in birth order, so the oldest are the ones kept.
    count_ = std::min(count_, capacity);
    pool_.resize(capacity);
    pool_.shrink_to_fit();
}

// Settings that cannot work as written, said once per effect.
void ParticleEffect::warnAboutSettings() {
    // Tested only on entry, so one call can report several problems. An effect with nothing to
    // report is checked again at the next play.
    if (warned_) return;
    std::string where = "ParticleEffect on \"" + node().path() + "\": ";
    auto warn = [&](const std::string& what) {
        log::warning(where + what);
        warned_ = true;
    };
    if (burstTimes.size() != burstCounts.size())
        warn("burstTimes has " + std::to_string(burstTimes.size()) + " entries but burstCounts has " +
             std::to_string(burstCounts.size()) + "; the extra ones are ignored");
    if (maxParticles > kParticleLimit)
        warn("maxParticles " + std::to_string(maxParticles) + " is above the limit of " +
             std::to_string(kParticleLimit) + "; using the limit");
    if (maxParticles <= 0) warn("maxParticles is " + std::to_string(maxParticles) + "; nothing will be emitted");
    // Written as a negation so that NaN is caught too.
    if (!(rate >= 0) || !std::isfinite(rate)) warn("rate must be a number of 0 or more; emitting bursts only");
    if (!(std::max(lifetime.x, lifetime.y) > 0)) warn("lifetime is not above 0; particles die at once");
    if (!sprite && std::none_of(sprites.begin(), sprites.end(), [](const SpritePtr& s) { return s != nullptr; }))
        warn("no sprite; particles are simulated but not drawn");
}

EmissionSchedule ParticleEffect::schedule() const {
    // The burst lists are passed as views of this effect's vectors, so the result must be used
    // before those change. Building it anew each frame lets edited fields take effect while
    // playing.
    return {duration, looping, rate, burstTimes, burstCounts};
}

// Ages, moves and retires particles, keeping the survivors in birth order.
void ParticleEffect::stepParticles(float dt) {
    // The exponential makes the decay independent of frame rate: two half steps multiply to the
    // same factor as one whole step.
    float keptSpeed = drag > 0 ? std::exp(-drag * dt) : 1.0f;
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i) {
        Particle& p = pool_[i];
        p.age += dt;
        // Also retires a particle whose lifetime is zero or NaN.
        if (!(p.age < p.lifetime)) continue;
        p.velocity = (p.velocity + gravity * dt) * keptSpeed;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
        refreshLook(p);
        // kept never runs ahead of i, so closing gaps in place cannot overwrite a particle still
        // to be visited.
        if (kept != i) pool_[kept] = p;
        ++kept;
    }
    count_ = kept;
}

void ParticleEffect::emit(int count) {
    // Births that find the pool full are dropped, not postponed: with 95 of 100 alive and 10 due,
    // 5 are born.
    for (int i = 0; i < count && count_ < pool_.size(); ++i) {
        Particle& p = pool_[count_++];
        p = born();
        // Without this a newborn would be drawn with size 0 until its first step.
        refreshLook(p);
    }
}

// A new particle at the node's origin (or within spawnRadius of it).
Particle ParticleEffect::born() {
    // Draws come from the world's shared source, so adding, removing or reordering them changes
    // every later value of a seeded run.
    Random& random = world().random();
    Particle p;
    // The square root spreads births evenly over the disc's area; a plain random radius would
    // crowd them at the centre.
    if (spawnRadius > 0)
        p.position = direction(random.range(0.0f, 360.0f)) * (spawnRadius * std::sqrt(random.value()));
    p.velocity = direction(random.range(angle.x, angle.y)) * random.range(speed.x, speed.y);
    p.lifetime = random.range(lifetime.x, lifetime.y);
    p.startSize = random.range(startSize.x, startSize.y);
    p.endSize = random.range(endSize.x, endSize.y);
    p.rotation = random.range(startRotation.x, startRotation.y);
    p.spin = random.range(rotationSpeed.x, rotationSpeed.y);
    if (!tints.empty()) {
        // The integer range includes both ends, hence the minus one.
        Vec3 t = tints[static_cast<size_t>(random.range(0, static_cast<int>(tints.size()) - 1))];
        p.tint = {t.x, t.y, t.z, 1};
    }
    int choices = (sprite ? 1 : 0) + static_cast<int>(sprites.size());
    // A lone choice keeps index 0 and uses no random number.
    if (choices > 1) p.sprite = random.range(0, choices - 1);
    return p;
}

void ParticleEffect::refreshLook(Particle& p) const {
    float t = std::clamp(p.lifeFraction(), 0.0f, 1.0f);
    p.size = lerp(p.startSize, p.endSize, t);
    Color c = lerp(startColor, endColor, t);
    p.color = {c.r * p.tint.r, c.g * p.tint.g, c.b * p.tint.b, c.a * p.tint.a * fadeAt(t, fadeIn, fadeOut)};
}

// The particle's sprite among `sprite` (when set) followed by `sprites`.
const SpritePtr* ParticleEffect::spriteOf(const Particle& p) const {
    // With sprite set, index 2 means sprites[1]; without it, index 0 means sprites[0]. The lists
    // can change while particles live, so an index past the end gives null.
    size_t index = static_cast<size_t>(p.sprite);
    if (sprite) {
        if (index == 0) return &sprite;
        --index;
    }
    return index < sprites.size() ? &sprites[index] : nullptr;
}

void ParticleEffect::draw(RenderContext& context) {
    if (count_ == 0) return;
    float alpha = groupAlpha(node());
    if (!(alpha > 0)) return;
    const Affine& nodeMatrix = node().worldMatrix();
    for (const Particle& p : particles()) {
        const SpritePtr* shown = spriteOf(p);
        if (!shown || !*shown) continue;
        Vec2 native = (*shown)->nativeSize();
        float longer = std::max(native.x, native.y);
        if (!(longer > 0)) continue;
        Color tint = p.color;
        tint.a *= alpha;
        // The particle's own placement applies first and the node's matrix second, which is what
        // carries live particles along with the node.
        Affine placed = nodeMatrix * Affine::trs(p.position, p.rotation, {1, 1});
        // Scales by the longer side, keeping proportions: a 200 by 100 sprite at size 40 is drawn
        // 40 by 20.
        context.drawSprite(*shown, placed, native * (p.size / longer), {0.5f, 0.5f}, tint);
    }
}

}  // namespace eng
