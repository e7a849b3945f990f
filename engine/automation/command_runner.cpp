// Stepping automation commands through the real pointer.
#include "engine/automation/command_runner.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/automation/node_locator.h"
#include "engine/automation/node_query.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

using Kind = ScriptCommand::Kind;
using nlohmann::json;

// Game time to the millisecond, as the event stream writes it.
double roundedTime(double t) { return std::round(t * 1000.0) / 1000.0; }

// "0.3", "10": as a person writes the number.
std::string shortNumber(float v) {
    // Default stream formatting keeps six significant digits and no trailing zeros, so 0.3f gives
    // "0.3" where std::to_string would give "0.300000".
    std::ostringstream out;
    out << v;
    return out.str();
}

// Keeps the order of `nodes`; an empty list gives [] rather than null, because `out` starts as an
// array.
json nodesJson(World& world, const std::vector<Node*>& nodes) {
    json out = json::array();
    for (Node* node : nodes) out.push_back(nodeJson(world, *node));
    return out;
}

}  // namespace

// Call only while running() is false, as ControlChannel does: the fields here hold one command at
// a time. Each case either ends in finish() or fail(), so the answer is ready on return, or sets a
// phase that update() carries on.
void CommandRunner::start(World& world, const ScriptCommand& c) {
    command_ = c;
    result_.reset();
    startedAt_ = world.clock().time();
    switch (c.kind) {
        case Kind::Wait:
            // The deadline is in game time. Even a wait of 0 s ends in a later update(), not here.
            until_ = world.clock().time() + c.seconds;
            phase_ = Phase::Waiting;
            return;
        case Kind::WaitFor:
            until_ = world.clock().time() + c.seconds;
            phase_ = Phase::WaitingFor;
            // With a timeout of 0 s this call also fails the command at once when the condition
            // does not hold.
            update(world);  // it may hold already
            return;
        case Kind::Tap:
        case Kind::Drag: {
            // The target is looked up once, before the press. If the node moves later, the pointer
            // path stays where it was; if there is no node, nothing is pressed.
            Node* node = locateNode(world, c.target);
            if (!node) return fail("no active node '" + c.target + "' to " + commandName(c.kind));
            return startPress(world, screenPositionOf(world, *node), c.delta, c.kind == Kind::Drag ? c.seconds : 0);
        }
        case Kind::TapAt: return startPress(world, c.point, {}, 0);
        case Kind::DragAt: return startPress(world, c.point, c.delta, c.seconds);
        case Kind::Capture: return finishWriting(hooks_.capture, "capture");
        case Kind::Dump: return finishWriting(hooks_.dump, "dump");
        case Kind::Quit: return finish({true, {}, json::object(), true});
        case Kind::Find:
            return finish({true, {}, {{"nodes", nodesJson(world, findNodes(world, {c.target, c.component, c.filters}))}}});
        case Kind::Events: return finish({true, {}, takeEvents()});
        case Kind::State: return finish({true, {}, state(world)});
    }
}

// A press now; a drag then moves a frame at a time over `seconds`; the release follows.
void CommandRunner::startPress(World& world, ScreenPoint at, ScreenPoint delta, float seconds) {
    from_ = at;
    delta_ = delta;
    // One move per update(), counted at 60 a second: 0.5 s gives 30 moves and 0.01 s gives 1. A
    // drag of 0 s still gets one move, while a tap gets none. At 30 frames a second those 30 moves
    // would take a full second.
    moveFrames_ = movesLeft_ = seconds > 0 || command_.kind == Kind::Drag || command_.kind == Kind::DragAt
                                   ? std::max(1, static_cast<int>(std::ceil(seconds * 60.0f)))
                                   : 0;
    world.pointer().down(from_);
    phase_ = Phase::Moving;
}

// Takes at most one step of the current phase per call, so each pointer action has a frame of its
// own to be delivered in.
void CommandRunner::update(World& world) {
    switch (phase_) {
        case Phase::Idle: return;
        case Phase::Waiting:
            // The small slack covers clock rounding: a time that lands a hair short of the
            // deadline would otherwise cost one more frame.
            if (world.clock().time() + 1e-6 >= until_) finish({});
            return;
        case Phase::WaitingFor: {
            double waited = roundedTime(world.clock().time() - startedAt_);
            // The condition is tested before the deadline, so a match that shows up on the last
            // frame still counts as found.
            if (auto found = waitForHolds(world)) {
                (*found)["after"] = waited;
                finish({true, {}, std::move(*found)});
            } else if (world.clock().time() + 1e-6 >= until_) {
                fail("wait-for " + std::string(command_.until == ScriptCommand::Until::Node ? "node "
                                               : command_.until == ScriptCommand::Until::Component ? "component "
                                                                                                    : "event ") +
                     command_.target + ": not there after " + shortNumber(command_.seconds) + " s");
            }
            return;
        }
        case Phase::Moving:
            if (movesLeft_ > 0) {
                // Runs from 1 to moveFrames_: with 4 moves the pointer goes to 1/4, 2/4, 3/4 and
                // then 4/4 of the delta, so the last move lands on the end point before the
                // release.
                int done = moveFrames_ - movesLeft_ + 1;
                world.pointer().move(from_ + delta_ * (static_cast<float>(done) / static_cast<float>(moveFrames_)));
                --movesLeft_;
                return;
            }
            // A tap has no move frames, so it releases where it pressed, whatever delta the
            // command carries.
            world.pointer().up(from_ + (moveFrames_ > 0 ? delta_ : ScreenPoint{}));
            phase_ = Phase::Releasing;  // the release is delivered by the coming frame
            return;
        case Phase::Releasing:
            // The answer gives the point of the press, for a drag too.
            finish({true, {}, {{"screen", json::array({from_.x, from_.y})}}});
            return;
    }
}

std::optional<json> CommandRunner::waitForHolds(World& world) const {
    switch (command_.until) {
        case ScriptCommand::Until::Node:
            if (Node* node = locateNode(world, command_.target)) return json{{"nodes", nodesJson(world, {node})}};
            return std::nullopt;
        case ScriptCommand::Until::Component: {
            std::vector<Node*> nodes = findNodes(world, {{}, command_.target, {}});
            if (nodes.empty()) return std::nullopt;
            return json{{"nodes", nodesJson(world, nodes)}};
        }
        case ScriptCommand::Until::Event:
            // Scans from the oldest unread event, so one that came before the wait began can
            // satisfy it. The match stays in the queue for a later `events`.
            for (const json& event : unread_)
                if (eventMatches(event, command_.target, command_.filters)) return json{{"event", event}};
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CommandResult> CommandRunner::takeResult() {
    // Moving from an optional leaves it engaged, so without the reset below the next call would
    // hand out an emptied answer.
    std::optional<CommandResult> out = std::move(result_);
    result_.reset();
    return out;
}

void CommandRunner::noteEvent(const json& event) {
    unread_.push_back(event);
    // Checked after each push, so at most one event has to go: the 10001st unread event pushes out
    // the oldest and adds one to dropped_.
    if (unread_.size() > kUnreadEventLimit) {
        unread_.pop_front();
        ++dropped_;
    }
}

json CommandRunner::takeEvents() {
    json out = {{"events", json::array()}};
    for (json& event : unread_) out["events"].push_back(std::move(event));
    // The count is present only when events were lost since the last take; it starts again from
    // zero with the emptied queue.
    if (dropped_ > 0) out["dropped"] = dropped_;
    unread_.clear();
    dropped_ = 0;
    return out;
}

json CommandRunner::state(World& world) const {
    json out = {{"scene", world.sceneIndex()}, {"time", roundedTime(world.clock().time())}};
    if (!hooks_.state) return out;
    // Held in a named variable because items() only refers to the object it walks. A key that the
    // hook shares with `out` replaces the value set above.
    json added = hooks_.state();
    for (auto& [key, value] : added.items()) out[key] = value;
    return out;
}

// Going idle and storing the answer belong together: running() turns false, and the answer waits
// for takeResult(). An empty `{}` argument means ok with no fields.
void CommandRunner::finish(CommandResult result) {
    phase_ = Phase::Idle;
    result_ = std::move(result);
}

void CommandRunner::finishWriting(const std::function<std::string(const std::string&)>& write, const char* what) {
    if (!write) return fail(std::string("nothing here can ") + what + " to '" + command_.target + "'");
    std::string error = write(command_.target);
    if (!error.empty()) return fail(std::move(error));
    finish({});
}

void CommandRunner::fail(std::string error) { finish({false, std::move(error), json::object(), false}); }

}  // namespace eng
