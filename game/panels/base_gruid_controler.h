// The guide hand of a panel: decides when the hand shows (idle time, repeated wrong choices) and
// where it presses.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"

namespace eng {
class Node;
}

namespace game {

// Added by BasePanel to the panel's root node at creation; dies with the panel.
class BaseGruidControler final : public eng::Component {
    ENG_COMPONENT(BaseGruidControler)
public:
    float GuildWaitTime = 4.5f;  // idle seconds (game time) after which the hand shows

    void fields(eng::Fields& f) override;
    // The idle timer: shows the hand after GuildWaitTime without a press; a press restarts it.
    void onFrame(float dt) override;

    // Where the hand presses, in world units; (0, 0) means no target.
    eng::Vec2 GetTheCorrection() const { return correctPosition_; }
    // Aims at the node's world position (x, y); null aims nowhere.
    void InitTheGruid(const eng::Node* node);
    // Clears the target: no hand shows.
    void SetZero() { correctPosition_ = {}; }
    // Counts one wrong choice; every needTipsError-th shows the hand at once.
    void SetError();
    // The game is done: no hand shows; the idle timer restarts. The error count is kept.
    void SetSuccess();
    // The game goes on: hands may show again; the idle timer restarts. The error count is kept.
    void SetContinue();
    // Runs the callback, then presses at the target unless there is none or the game is done.
    void ShowTheGruid();
    // Runs `callBack` at the start of every showing request (empty: none).
    void SetShowGruidCallBack(std::function<void()> callBack) { callBack_ = std::move(callBack); }

    int errorCount() const { return errorCount_; }
    bool isCompleteGame() const { return isCompleteGame_; }
    float timeToGuild() const { return timeToGuild_; }

private:
    void ClickGruid(eng::Vec2 position);

    eng::Vec2 correctPosition_{};
    int errorCount_ = 0;
    int needTipsError_ = 3;
    bool isCompleteGame_ = false;
    std::function<void()> callBack_;
    float timeToGuild_ = 0;
};

}  // namespace game
