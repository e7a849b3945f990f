// PLACEHOLDER: the UI event system. Replaced by the full implementation.
#pragma once
namespace eng {
class World;
class EventSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}
    void process();
private:
    World& world_;
};
}  // namespace eng
