// A line of UI text (UTF-8), drawn centred in the node's rect size by default.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {

class Text final : public Component {
    ENG_COMPONENT(Text)
public:
    enum class Align { Left, Center, Right };

    std::string text;
    float fontSize = 48;
    Color color = Color::black();
    Align align = Align::Center;
    bool takesTaps = false;

    void fields(Fields& f) override {
        f("text", text);
        f("fontSize", fontSize);
        f("color", color);
        f("align", align);
        f("takesTaps", takesTaps);
    }
};

}  // namespace eng
