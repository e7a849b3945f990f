// A UI image: a sprite drawn over the node's rect size, tinted by a colour
// with alpha, optionally filled only in part (fill amount 0..1, horizontal
// from the left, for progress bars). takesTaps decides whether the UI ray
// cast sees it; maskable false draws it outside any mask.
#pragma once

#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

namespace eng {

class Image final : public Component {
    ENG_COMPONENT(Image)
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    SpritePtr sprite;
    Color color = Color::white();
    bool takesTaps = true;
    bool maskable = true;
    Fill fill = Fill::None;
    float fillAmount = 1.0f;

    void fields(Fields& f) override {
        f("sprite", sprite);
        f("color", color);
        f("takesTaps", takesTaps);
        f("maskable", maskable);
        f("fill", fill);
        f("fillAmount", fillAmount);
    }

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    // Sets the node's rect size to the sprite's own size (adds a RectSize if needed).
    void setNativeSize();
};

}  // namespace eng
