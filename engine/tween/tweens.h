// PLACEHOLDER: the tween manager. Replaced by the full implementation.
#pragma once
namespace eng {
class World;
class Tweens {
public:
    explicit Tweens(World& world) : world_(world) {}
    void update(float) {}
private:
    World& world_;
};
}  // namespace eng
