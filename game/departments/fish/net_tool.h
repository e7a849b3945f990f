// The fishing net: drops where the child pressed, closes in four frames and, during the one frame in
// which it is closed, collects the creatures whose "Fish" colliders overlap its trigger on the
// physics ticks. It can break, and it can become the big net.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class Image;
}

namespace game {

class FishAnimTool;
class FishPanel;

// On the net node, with its Image (the mesh), a kinematic PhysicsBody and a trigger BoxCollider.
// Child 0 is the torn mesh, hidden at rest; `shangImage` and `xiaImage` are the pole and the rim.
class NetTool final : public eng::Component, public eng::TriggerHandler {
    ENG_COMPONENT(NetTool)
public:
    static constexpr float kFrameSeconds = 0.1f;  // each frame of the closing net
    static constexpr eng::Vec3 kRestPlace{1104, -58, 0};  // local place a broken net goes back to
    static constexpr float kBrokenWaitSeconds = 1.0f;
    static constexpr float kBackSeconds = 1.0f;

    eng::Handle<eng::Image> image;            // the net's own image, found when it starts
    std::vector<eng::SpritePtr> sprites;      // the closing frames; 0 is the open net at rest
    eng::SpritePtr zhonegtiSprite;            // the big net's mesh
    eng::SpritePtr xiaSprite;                 // the big net's picture for shangImage
    eng::SpritePtr shangSprite;               // the big net's picture for xiaImage
    std::vector<eng::SpritePtr> adSprites;    // the big net's closing frames
    eng::Handle<eng::Image> shangImage;       // the pole
    eng::Handle<eng::Image> xiaImage;         // the rim
    bool isCatch = false;                     // true only while the net collects
    std::vector<eng::Handle<FishAnimTool>> fish;  // collected by this cast, each once

    void fields(eng::Fields& f) override;
    void onStart() override;
    void onTriggerEnter(const eng::Contact& contact) override { Collect(contact); }
    void onTriggerStay(const eng::Contact& contact) override { Collect(contact); }

    // Starts the closing net (PlaycCatch).
    void PlayCatch();
    // The torn net for 1 s, then 1 s back to its rest place, whole again; the child may cast again.
    void Broken();
    // The big net's look from now on.
    void ChangeSprites();

    bool isBroken() const;

private:
    eng::Routine PlaycCatch();
    void Collect(const eng::Contact& contact);
    void ShowFrame(size_t index);
    eng::Node* torn() const;
    FishPanel* panel() const;
};

}  // namespace game
