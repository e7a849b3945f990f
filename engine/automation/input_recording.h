// Input recording and exact replay. A recording is JSON lines: a header
// {"seed": N, "size": [w, h]} and then one line per frame that had input or a
// different frame time: {"f": frame, "dt": seconds, "in": [["down", x, y], ...]}.
// Replaying feeds the same events before the same frames with the same frame
// times, so with the same seed the run is the same. A recording is checked whole
// before it plays: a header in range, frames that run forwards without jumping
// more than kMaxFrameGap, finite frame times and positions; else its line is named.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/automation/input_limits.h"
#include "engine/base/output_file.h"
#include "engine/input/pointer.h"

namespace eng {

class InputRecorder {
public:
    // Opens `file` and writes the header; ok() is false when it could not be opened.
    InputRecorder(const std::string& file, uint32_t seed, int width, int height);
    // False once a write failed (error() says why); the recording then takes nothing more.
    bool ok() const { return out_.ok(); }
    const std::string& error() const { return out_.error(); }
    void note(const PointerEvent& e) { pending_.push_back(e); }
    // Writes the frame about to run with the events pushed since the last one.
    void endFrame(long frame, float dt);
    // Ends the recording; false when it, or any write before it, failed.
    bool close() { return out_.close(); }

private:
    OutputFile out_;
    std::vector<PointerEvent> pending_;
    float lastDt_ = -1;
};

class InputReplay {
public:
    struct Frame {
        long frame = 0;
        float dt = 0;
        std::vector<PointerEvent> events;
    };
    // Reads a recording; nullopt and `error` ("FILE:LINE: why") when it cannot be read or is refused.
    static std::optional<InputReplay> load(const std::string& file, std::string& error);
    // The same from the recording's text; `file` names it in errors.
    static std::optional<InputReplay> parse(std::string_view text, const std::string& file, std::string& error);
    uint32_t seed() const { return seed_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Pushes frame `frame`'s events into the pointer and returns its frame time.
    float feed(long frame, Pointer& pointer);
    bool finished(long frame) const { return frames_.empty() || frame > frames_.back().frame; }

private:
    void readHeader(const nlohmann::json& line);
    void readFrame(const nlohmann::json& line);

    std::vector<Frame> frames_;
    size_t next_ = 0;
    float dt_ = 1.0f / 60.0f;
    uint32_t seed_ = 0;
    int width_ = 1920, height_ = 1080;
};

}  // namespace eng
