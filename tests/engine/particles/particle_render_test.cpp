// Drawn particles: they sit in their node's space (moving or turning the node
// carries them), take the node's group alpha, and their sprite quads are
// sized by the particle's size.
#include <gtest/gtest.h>

#include "engine/particles/particle_effect.h"
#include "engine/ui/fade_group.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

class ParticleRenderTest : public RenderScene {
protected:
    // One red square particle of `size` flying along the node's +x at 200 units/s.
    ParticleEffect* oneParticle(Node* at, float size) {
        auto* e = at->addComponent<ParticleEffect>();
        e->playOnStart = false;
        e->sprite = ResourceStore::instance().sprite("Square");
        e->rate = 0;
        e->burstTimes = {0};
        e->burstCounts = {1};
        e->lifetime = {10, 10};
        e->speed = {200, 200};
        e->angle = {0, 0};
        e->startSize = e->endSize = {size, size};
        e->startColor = e->endColor = kRedTint;
        e->fadeOut = 0;
        return e;
    }
    // 16 frames of 1/32 s after the birth frame: the particle is 100 units along.
    void flyHalfASecond() {
        for (int i = 0; i < 17; ++i) world.frame(1.0f / 32.0f);
    }
};

TEST_F(ParticleRenderTest, ParticlesMoveWithTheirNode) {
    Node* holder = node("Effect", nullptr, {-600, 0});
    ParticleEffect* effect = oneParticle(holder, 60);
    effect->play();
    flyHalfASecond();
    draw();
    EXPECT_TRUE(pixelAt({-500, 0}).near(kRed, 2)) << pixelAt({-500, 0});
    EXPECT_TRUE(pixelAt({-600, 0}).near(kBackground, 2)) << "it flew off its birthplace";

    holder->setLocalPosition({400, -100, 0});
    holder->setLocalRotationZ(90);
    draw();
    const PixelCheck checks[] = {
        {"carried to the node's new place, along its turned +x", {400, 0}, kRed},
        {"nothing left where it was", {-500, 0}, kBackground},
        {"nothing where an unturned node would put it", {500, -100}, kBackground},
    };
    for (const PixelCheck& c : checks) EXPECT_TRUE(pixelAt(c.at).near(c.expected, c.tolerance)) << c.what;
}

TEST_F(ParticleRenderTest, SizeAndGroupAlphaShapeTheQuad) {
    Node* faded = node("Faded", nullptr, {-300, 0});
    faded->addComponent<FadeGroup>()->alpha = 0.5f;
    oneParticle(faded, 60)->play();
    Node* hidden = node("Hidden", nullptr, {300, 200});
    hidden->addComponent<FadeGroup>()->alpha = 0;
    oneParticle(hidden, 60)->play();
    oneParticle(node("Big", nullptr, {300, -200}), 160)->play();
    flyHalfASecond();
    draw();
    const PixelCheck checks[] = {
        {"half the group alpha, half the red", {-200, 0}, {148, 20, 20}, 3},
        {"a group at alpha 0 hides it", {400, 200}, kBackground},
        {"a big particle covers its size", {400 + 70, -200 + 70}, kRed},
        {"and no more", {400 + 95, -200}, kBackground},
    };
    for (const PixelCheck& c : checks) EXPECT_TRUE(pixelAt(c.at).near(c.expected, c.tolerance)) << c.what;
}

}  // namespace
}  // namespace eng::test
