// The orthographic main camera and the screen it draws to. y points up in
// every space: screen (0, 0) is the bottom-left pixel, viewport (0.5, 0) the
// bottom centre. The camera is 10.8 world units tall and centred on (0, 0),
// which is exactly the 1080-layout-unit canvas at scale 0.01.
#pragma once

#include "engine/base/math.h"

namespace eng {

class Camera {
public:
    static constexpr float kCanvasHeight = 1080.0f;   // layout units
    static constexpr float kCanvasScale = 0.01f;      // world units per layout unit
    static constexpr float kViewHeight = kCanvasHeight * kCanvasScale;

    void setScreenSize(int widthPixels, int heightPixels) {
        width_ = widthPixels > 0 ? widthPixels : 1;
        height_ = heightPixels > 0 ? heightPixels : 1;
    }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Canvas size in layout units: 1080 tall, width from the screen's shape.
    Vec2 canvasSize() const { return {kCanvasHeight * aspect(), kCanvasHeight}; }
    // A length in screen points as canvas layout units (1080 to the screen's height), so
    // something dragged by that much follows the finger one to one on every screen.
    float screenToCanvasLength(float points) const {
        return height_ > 0 ? points * kCanvasHeight / static_cast<float>(height_) : points;
    }
    // Screen pixels per world unit.
    float pixelsPerWorldUnit() const { return static_cast<float>(height_) / kViewHeight; }

    Vec2 screenToViewport(ScreenPoint s) const { return {s.x / width_, s.y / height_}; }
    ScreenPoint viewportToScreen(Vec2 v) const { return {v.x * width_, v.y * height_}; }
    Vec2 viewportToWorld(Vec2 v) const { return {(v.x - 0.5f) * kViewHeight * aspect(), (v.y - 0.5f) * kViewHeight}; }
    Vec2 worldToViewport(Vec2 w) const {
        return {w.x / (kViewHeight * aspect()) + 0.5f, w.y / kViewHeight + 0.5f};
    }
    Vec2 screenToWorld(ScreenPoint s) const { return viewportToWorld(screenToViewport(s)); }
    ScreenPoint worldToScreen(Vec2 w) const { return viewportToScreen(worldToViewport(w)); }

private:
    int width_ = 1920;
    int height_ = 1080;
};

}  // namespace eng
