// Small value types shared by the whole engine: vectors, colours, 2D affine
// transforms and angle helpers. Rotations are degrees about z, counter-clockwise.
#pragma once

#include <cmath>
#include <numbers>

namespace eng {

// Plain values with public components: the operators and helpers return new values and leave their
// operands alone. Vectors feed the affine transform, which trs builds from a position, an angle
// and a scale; products chain transforms, apply maps points and inverse maps them back. Angles
// come in as degrees and are turned into radians just before the trigonometry.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

// A point, or a movement, in screen pixels: y up, (0, 0) the bottom-left pixel. A type of its own,
// apart from the Vec2 of layout and world positions, so a screen point becomes one of those only
// through the camera (Camera::screenToWorld, Camera::screenToCanvasLength).
struct ScreenPoint {
    float x = 0, y = 0;
    constexpr ScreenPoint() = default;
    constexpr ScreenPoint(float x_, float y_) : x(x_), y(y_) {}
    constexpr ScreenPoint operator+(ScreenPoint o) const { return {x + o.x, y + o.y}; }
    constexpr ScreenPoint operator-(ScreenPoint o) const { return {x - o.x, y - o.y}; }
    constexpr ScreenPoint operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const ScreenPoint&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected, with z at 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};

// Linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // White with no alpha: blending from here to white changes the alpha alone, without darkening
    // on the way.
    static constexpr Color clear() { return {1, 1, 1, 0}; }
};

// t is not clamped, so values outside [0, 1] extrapolate: lerp(10, 20, 1.5) is 25.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

constexpr float degToRad(float d) { return d * std::numbers::pi_v<float> / 180.0f; }
constexpr float radToDeg(float r) { return r * 180.0f / std::numbers::pi_v<float>; }

// A 2D affine transform: [a c tx; b d ty]. Applied to column vectors.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then moves. With t (5, 0), 90 degrees and scale (2, 1), the
    // point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    static Affine trs(Vec2 t, float rotationDeg, Vec2 s) {
        float r = degToRad(rotationDeg), cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand transform acts first, so a parent goes on the left and its child on the
    // right; swapping them gives a different result.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, for directions and offsets that have no position.
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    Affine inverse() const {
        float det = determinant();
        // A transform with a zero scale has no inverse; the all-zero result sends every point to
        // the origin instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone last, so it must itself pass through the inverted 2x2 part
        // before being negated.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace eng
