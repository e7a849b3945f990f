// The primary pointer: the mouse, or the first finger on a touch screen.
// The platform queues raw events in screen points (y up); the event system
// applies them at the start of each frame, so "went down this frame" holds
// for the whole frame in which the press arrived.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace eng {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    ScreenPoint screen;  // (0, 0) bottom-left
};

class Pointer {
public:
    // Called by the platform layer or the test driver at any time.
    void push(PointerEvent e) {
        if (observer_) observer_(e);
        queue_.push_back(e);
    }
    // Sees every event as it is pushed (input recording).
    void setObserver(std::function<void(const PointerEvent&)> observer) { observer_ = std::move(observer); }
    void down(ScreenPoint screen) { push({PointerEvent::Kind::Down, screen}); }
    void move(ScreenPoint screen) { push({PointerEvent::Kind::Move, screen}); }
    void up(ScreenPoint screen) { push({PointerEvent::Kind::Up, screen}); }

    bool wentDownThisFrame() const { return downThisFrame_; }
    bool wentUpThisFrame() const { return upThisFrame_; }
    bool held() const { return held_; }
    ScreenPoint position() const { return position_; }

    // ---- used by the event system
    void beginFrame() {
        downThisFrame_ = upThisFrame_ = false;
        pending_.swap(queue_);
        queue_.clear();
    }
    const std::vector<PointerEvent>& frameEvents() const { return pending_; }
    void apply(const PointerEvent& e) {
        position_ = e.screen;
        if (e.kind == PointerEvent::Kind::Down) {
            held_ = true;
            downThisFrame_ = true;
        } else if (e.kind == PointerEvent::Kind::Up) {
            held_ = false;
            upThisFrame_ = true;
        }
    }

private:
    std::function<void(const PointerEvent&)> observer_;
    std::vector<PointerEvent> queue_;
    std::vector<PointerEvent> pending_;
    ScreenPoint position_{};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
};

}  // namespace eng
