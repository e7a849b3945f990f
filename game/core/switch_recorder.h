// Writes the input switches to the event stream ("switches") whenever one of them changes, so
// automation and tests can follow what the child may do at each moment of a visit.
#pragma once

#include <array>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace game {

class SwitchRecorder final : public eng::Component {
    ENG_COMPONENT(SwitchRecorder)
public:
    // The switches as they are now, by name.
    static nlohmann::json Snapshot();

    void onStart() override { Check(); }
    void onFrame(float) override { Check(); }

    static constexpr size_t kSwitchCount = 14;

private:
    static std::array<bool, kSwitchCount> Values();
    void Check();
    std::array<bool, kSwitchCount> last_{};
    bool recorded_ = false;
};

}  // namespace game
