// What a tween changes: the property families, their values packed into four
// floats, and reading or writing them on a target node or component.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace eng {

class Object;

enum class Property : uint8_t {
    Position,       // node world position (Vec3)
    LocalPosition,  // node local position (Vec3)
    LocalX,         // node local position x
    LocalY,         // node local position y
    LocalRotation,  // node local euler degrees (Vec3)
    Rotation,       // node world angle in z; x and y stay local (Vec3)
    Scale,          // node local scale (Vec3)
    ScaleX,         // node local scale x
    ScaleY,         // node local scale y
    ShakeScale,     // node local scale plus a shake offset
    ImageAlpha,     // Image colour alpha
    ImageColor,     // Image colour (Color)
    GroupAlpha,     // FadeGroup alpha
    RectSize,       // RectSize size (Vec2)
    Sequence,       // no property: a timeline of other tweens
};

// A property value: up to four floats (x y z, r g b a, or a single value in v[0]).
struct PropertyValue {
    float v[4] = {0, 0, 0, 0};

    static PropertyValue of(float x) { return {{x, 0, 0, 0}}; }
    static PropertyValue of(Vec2 p) { return {{p.x, p.y, 0, 0}}; }
    static PropertyValue of(Vec3 p) { return {{p.x, p.y, p.z, 0}}; }
    static PropertyValue of(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    Vec3 vec3() const { return {v[0], v[1], v[2]}; }
};

// Component-wise a + (b - a) * t; exactly b at t = 1.
inline PropertyValue lerp(const PropertyValue& a, const PropertyValue& b, float t) {
    if (t == 1) return b;
    PropertyValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
    return out;
}

// True for the node rotations, which may take the shortest way round.
constexpr bool isRotation(Property p) { return p == Property::LocalRotation || p == Property::Rotation; }

// The current value of `property` on `target`, which must be of the property's type.
PropertyValue readProperty(Property property, Object& target);
// Sets `property` on `target`, which must be of the property's type.
void writeProperty(Property property, Object& target, const PropertyValue& value);

}  // namespace eng
