// The guide hand's timing: idle timer, error count, completion and the showing request.
#include "game/panels/base_gruid_controler.h"

#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/panels/show_hind_click_class.h"

namespace game {

void BaseGruidControler::fields(eng::Fields& f) {
    f("correctPosition", correctPosition_);
    f("errorCount", errorCount_);
    f("needTipsError", needTipsError_);
    f("isCompleteGame", isCompleteGame_);
    f("timeToGuild", timeToGuild_);
    f("GuildWaitTime", GuildWaitTime);
}

void BaseGruidControler::onFrame(float dt) {
    timeToGuild_ += dt;
    if (timeToGuild_ >= GuildWaitTime) {
        // Reset before the request, so an idle player is shown the hand again after each further
        // GuildWaitTime.
        timeToGuild_ = 0;
        ShowTheGruid();
    }
    // Tested last: a press in the very frame the time runs out restarts the timer but does not
    // hold back that request.
    if (world().pointer().wentDownThisFrame()) timeToGuild_ = 0;
}

void BaseGruidControler::InitTheGruid(const eng::Node* node) {
    if (!node) {
        SetZero();
        return;
    }
    eng::Vec3 at = node->position();
    correctPosition_ = {at.x, at.y};
}

void BaseGruidControler::SetError() {
    ++errorCount_;
    // With the default of 3, the third error shows the hand and the fourth counts as 1 again. The
    // idle timer is left alone.
    if (errorCount_ >= needTipsError_) {
        errorCount_ = 0;
        ShowTheGruid();
    }
}

void BaseGruidControler::SetSuccess() {
    isCompleteGame_ = true;
    timeToGuild_ = 0;
}

void BaseGruidControler::SetContinue() {
    isCompleteGame_ = false;
    timeToGuild_ = 0;
}

void BaseGruidControler::ShowTheGruid() {
    if (callBack_) callBack_();
    if (!alive()) return;  // the callback may have closed the panel
    // One non-zero coordinate is enough, so (0, 120) is a target. The test follows the callback,
    // which can therefore still change the target or complete the game for this request.
    bool hasTarget = correctPosition_.x != 0 || correctPosition_.y != 0;
    if (hasTarget && !isCompleteGame_) ClickGruid(correctPosition_);
}

void BaseGruidControler::ClickGruid(eng::Vec2 position) { ShowHindClickClass::ClickGruid(position, &node()); }

}  // namespace game
