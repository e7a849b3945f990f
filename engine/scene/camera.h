// The orthographic main camera and the screen it draws to. y points up in
// every space: screen (0, 0) is the bottom-left pixel, viewport (0.5, 0) the
// bottom centre. The camera is centred on (0, 0). On screens 4:3 or wider it is
// 10.8 world units tall, exactly the 1080-layout-unit canvas at scale 0.01; on
// narrower ones (portrait) it is 14.4 world units wide, so the whole 4:3 layout
// fits the width and the scene's background shows above and below it.
#pragma once

#include "engine/base/math.h"

namespace eng {

class Camera {
public:
    static constexpr float kCanvasHeight = 1080.0f;   // layout units
    static constexpr float kCanvasScale = 0.01f;      // world units per layout unit
    static constexpr float kSafeWidth = 1440.0f;      // layout units: the 4:3 area that is always seen
    static constexpr float kMinAspect = kSafeWidth / kCanvasHeight;

    void setScreenSize(int widthPixels, int heightPixels) {
        width_ = widthPixels > 0 ? widthPixels : 1;
        height_ = heightPixels > 0 ? heightPixels : 1;
    }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // World units the camera sees from bottom to top.
    float viewHeight() const {
        float layoutHeight = aspect() >= kMinAspect ? kCanvasHeight : kSafeWidth / aspect();
        return layoutHeight * kCanvasScale;
    }
    float viewWidth() const { return viewHeight() * aspect(); }
    // Canvas size in layout units: 1080 tall, as wide as the screen's shape asks but never
    // narrower than the 4:3 area (a portrait screen shows that area across its width).
    Vec2 canvasSize() const { return {viewWidth() / kCanvasScale, kCanvasHeight}; }
    // What the screen shows, in layout units (taller than the canvas on portrait screens).
    Vec2 visibleSize() const { return {viewWidth() / kCanvasScale, viewHeight() / kCanvasScale}; }
    // A length in screen points as canvas layout units, so something dragged by that
    // much follows the finger one to one on every screen.
    float screenToCanvasLength(float points) const { return points / (pixelsPerWorldUnit() * kCanvasScale); }
    // Screen pixels per world unit.
    float pixelsPerWorldUnit() const { return static_cast<float>(height_) / viewHeight(); }

    Vec2 screenToViewport(ScreenPoint s) const { return {s.x / width_, s.y / height_}; }
    ScreenPoint viewportToScreen(Vec2 v) const { return {v.x * width_, v.y * height_}; }
    Vec2 viewportToWorld(Vec2 v) const { return {(v.x - 0.5f) * viewWidth(), (v.y - 0.5f) * viewHeight()}; }
    Vec2 worldToViewport(Vec2 w) const { return {w.x / viewWidth() + 0.5f, w.y / viewHeight() + 0.5f}; }
    Vec2 screenToWorld(ScreenPoint s) const { return viewportToWorld(screenToViewport(s)); }
    ScreenPoint worldToScreen(Vec2 w) const { return viewportToScreen(worldToViewport(w)); }

private:
    int width_ = 1920;
    int height_ = 1080;
};

}  // namespace eng
