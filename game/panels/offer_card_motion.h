// The three endless motions every rewarded-video offer card shows alike: the pulsing watch button,
// the spinning light rays and the twinkling stars. Each is ambient motion (Node::ambientMotion): a
// window shows it alone at a gentle rate.
#pragma once

namespace eng {
class Component;
class Node;
}  // namespace eng

namespace game::offer_card {

// Scale 0.9 -> 1.2 -> 0.9, 0.45 s each way, linear, for ever; owned by `owner`.
void PulseWatchButton(const eng::Component& owner, eng::Node* button);
// A full world-space turn in four linear quarter turns of 0.75 s, for ever.
void SpinLight(const eng::Component& owner, eng::Node* rays);
// Every child of `stars` to 1.3 then 0.8 times its y scale, 0.25 s each, all together, for ever.
void TwinkleStars(const eng::Component& owner, eng::Node* stars);

}  // namespace game::offer_card
