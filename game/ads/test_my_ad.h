// A diagnostic, kept for test scenes though no shipped scene holds it: a button that says when no rewarded video has been loaded yet.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class TestMyAd final : public eng::Component {
    ENG_COMPONENT(TestMyAd)
public:
    static constexpr const char* kNotLoadedText = "还没有缓存完成！";

    eng::Handle<eng::Button> showADButton;
    eng::Handle<eng::Text> text;

    void fields(eng::Fields& f) override;
    // Wires the button: a tap with no rewarded video loaded writes kNotLoadedText; with one, nothing.
    void onStart() override;
};

}  // namespace game
