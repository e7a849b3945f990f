// Game time for one world: the frame's scaled duration, the running total, the
// time scale and the fixed physics step. Variable frame times are capped so a
// stall (a debugger, a phone waking up) does not jump the game forward.
#pragma once

namespace eng {

class Clock {
public:
    static constexpr float kFixedStep = 0.02f;     // physics tick, seconds
    static constexpr float kMaxFrameTime = 0.1f;   // cap of one frame's real duration
    static constexpr int kMaxPhysicsTicks = 8;     // per frame, so slow frames catch up gently

    // Starts a frame of `realSeconds`; returns the scaled game time it covers.
    float beginFrame(float realSeconds) {
        float capped = realSeconds < 0 ? 0 : (realSeconds > kMaxFrameTime ? kMaxFrameTime : realSeconds);
        deltaTime_ = capped * timeScale_;
        time_ += deltaTime_;
        ++frameCount_;
        physicsAccumulator_ += deltaTime_;
        return deltaTime_;
    }
    // True while another fixed physics tick is due this frame.
    bool takePhysicsTick() {
        if (physicsAccumulator_ + 1e-6f < kFixedStep || ticksThisFrame_ >= kMaxPhysicsTicks) {
            if (ticksThisFrame_ >= kMaxPhysicsTicks) physicsAccumulator_ = 0;
            ticksThisFrame_ = 0;
            return false;
        }
        physicsAccumulator_ -= kFixedStep;
        ++ticksThisFrame_;
        return true;
    }

    float deltaTime() const { return deltaTime_; }
    double time() const { return time_; }
    long frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    float deltaTime_ = 0;
    double time_ = 0;
    long frameCount_ = 0;
    float timeScale_ = 1;
    float physicsAccumulator_ = 0;
    int ticksThisFrame_ = 0;
};

}  // namespace eng
