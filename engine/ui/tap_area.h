// The area a tap target answers in. A tap target is a node with a live component
// that hears taps or presses (a Button, a list icon, ...). Its area is its rect,
// grown around the rect's centre to its TapArea's size where that is larger, and
// never less than kMinTapFraction of the screen's width across in either direction,
// so a small close button or arrow still takes a child's finger. The grown size is a TapArea
// component's where the node has one. The UI ray cast
// hit-tests with it; other UI elements answer in their rect only.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class Camera;
class Node;

inline constexpr float kMinTapFraction = 0.05f;

// Makes a node's tap area at least `size` (layout units, centred on its rect), for a picture that
// sits inside a bigger drawn shape: a list icon answers over its whole slot circle.
class TapArea final : public Component {
    ENG_COMPONENT(TapArea)
public:
    Vec2 size{0, 0};
    void fields(Fields& f) override { f("size", size); }
};

// A rectangle in a node's local space.
struct LocalRect {
    Vec2 min, max;
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A rectangle on the screen, in screen points.
struct ScreenRect {
    ScreenPoint min, max;
};

// True when the node carries an active, enabled tap or press handler.
bool isTapTarget(const Node& node);
// The node's rect grown to its TapArea's size (local space); false without a RectSize.
bool drawnTapRect(const Node& node, LocalRect& out);
// The rect the node answers taps in (local space): the drawn tap rect, grown to the
// minimum size when the node is a tap target. False without a RectSize or when the
// node is collapsed to a line or a point.
bool tapRect(const Node& node, const Camera& camera, LocalRect& out);
// The screen box around the node's tap rect; false when it has none.
bool tapAreaOnScreen(const Node& node, const Camera& camera, ScreenRect& out);

}  // namespace eng
