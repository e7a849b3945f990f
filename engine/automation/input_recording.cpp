// Writing and reading input recordings.
#include "engine/automation/input_recording.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "engine/base/json_text.h"
#include "engine/base/text_file.h"

namespace eng {
namespace {

// These names go into the file and kindFrom reads them back, so the two must change together.
const char* kindName(PointerEvent::Kind k) {
    switch (k) {
        case PointerEvent::Kind::Down: return "down";
        case PointerEvent::Kind::Move: return "move";
        case PointerEvent::Kind::Up: return "up";
    }
    return "move";
}

std::optional<PointerEvent::Kind> kindFrom(const std::string& s) {
    if (s == "down") return PointerEvent::Kind::Down;
    if (s == "move") return PointerEvent::Kind::Move;
    if (s == "up") return PointerEvent::Kind::Up;
    return std::nullopt;
}

}  // namespace

InputRecorder::InputRecorder(const std::string& file, uint32_t seed, int width, int height)
    : out_("the recording", file) {
    // The header has to be the first line: parse() takes the first line that is not blank as the
    // seed and size.
    out_.write(jsonText(nlohmann::json{{"seed", seed}, {"size", {width, height}}}) + "\n");
}

void InputRecorder::endFrame(long frame, float dt) {
    if (!out_.ok()) return;
    // A frame without input at an unchanged dt gets no line, since feed() repeats the last dt. If
    // frame 10 changes dt to 0.02 and frames 11 and 12 keep it, only frame 10 is written. The
    // comparison is exact, so even a tiny change in dt is recorded.
    if (pending_.empty() && dt == lastDt_) return;
    nlohmann::json line{{"f", frame}, {"dt", dt}};
    if (!pending_.empty()) {
        nlohmann::json events = nlohmann::json::array();
        for (auto& e : pending_) events.push_back({kindName(e.kind), e.screen.x, e.screen.y});
        line["in"] = std::move(events);
    }
    // Flushed a frame at a time, so a run that is killed keeps its recording.
    if (out_.write(jsonText(line) + "\n")) out_.flush();
    pending_.clear();
    lastDt_ = dt;
}

std::optional<InputReplay> InputReplay::load(const std::string& file, std::string& error) {
    auto text = readTextFile(file, error);
    if (!text) return std::nullopt;
    return parse(*text, file, error);
}

namespace {

using nlohmann::json;

// Why a line of a recording is refused; caught with its line number.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks the value at 64 bits before narrowing it to T. A seed of 4294967296 would wrap to 0 as a
// uint32_t; here it is refused. A number written with a fraction, such as 1.0, is refused too.
template <typename T>
T wholeNumber(const json& value, NumberRange<T> range, const char* what) {
    if (!value.is_number_integer()) throw BadLine(std::string(what) + " is not a whole number");
    // Parsed integers that are not negative are stored as unsigned, so only the upper bound is
    // compared in that branch; the lower one is left to range.holds() below, which runs only once
    // the value is known to fit T.
    bool fits = value.is_number_unsigned()
                    ? value.get<uint64_t>() <= static_cast<uint64_t>(range.max)
                    : value.get<int64_t>() >= static_cast<int64_t>(range.min) &&
                          value.get<int64_t>() <= static_cast<int64_t>(range.max);
    if (!fits || !range.holds(value.get<T>())) throw BadLine(std::string(what) + " is not " + range.text());
    return value.get<T>();
}

float finiteNumber(const json& value, NumberRange<float> range, const char* what) {
    // Tested as a double, before narrowing: 1e300 is turned down here instead of overflowing a
    // float.
    if (!value.is_number() || !finiteIn(value.get<double>(), NumberRange<double>{range.min, range.max}))
        throw BadLine(std::string(what) + " is not a number " + range.text());
    return value.get<float>();
}

}  // namespace

// All or nothing: the first bad line ends the reading, and what was read so far is dropped. JSON
// syntax errors, missing keys and BadLine all arrive at the one catch, which puts the file name
// and line number in front of the reason.
std::optional<InputReplay> InputReplay::parse(std::string_view text, const std::string& file, std::string& error) {
    InputReplay replay;
    int lineNo = 0;
    bool header = true;
    try {
        size_t start = 0;
        while (start < text.size()) {
            // find() gives npos when the last line has no newline; min turns that into the end of
            // the text, so that line is still read and the loop then stops.
            size_t end = std::min(text.find('\n', start), text.size());
            std::string_view raw = text.substr(start, end - start);
            start = end + 1;
            // Counted before blank lines are skipped, so the number in an error matches the line
            // in the file.
            ++lineNo;
            if (raw.empty()) continue;
            json line = json::parse(raw);
            if (!line.is_object()) throw BadLine("a line is not an object");
            // True just once, for the first line that is not blank; each one after it is a frame.
            if (std::exchange(header, false)) {
                replay.readHeader(line);
                continue;
            }
            replay.readFrame(line);
        }
    } catch (const std::exception& ex) {
        error = file + ":" + std::to_string(lineNo) + ": " + ex.what();
        return std::nullopt;
    }
    return replay;
}

void InputReplay::readHeader(const nlohmann::json& line) {
    seed_ = wholeNumber(line.at("seed"), NumberRange<uint32_t>{0, UINT32_MAX}, "the seed");
    const json& size = line.at("size");
    if (!size.is_array() || size.size() != 2) throw BadLine("the size is not [width, height]");
    width_ = wholeNumber(size[0], kScreenSideRange, "the width");
    height_ = wholeNumber(size[1], kScreenSideRange, "the height");
}

// Frames run forwards, each at most kMaxFrameGap after the one before, so a replay
// always ends and feeds every frame it holds.
void InputReplay::readFrame(const nlohmann::json& line) {
    // Starting from -1 lets the first recorded frame be frame 0.
    long previous = frames_.empty() ? -1 : frames_.back().frame;
    long frame = wholeNumber(line.at("f"), NumberRange<long>{0, LONG_MAX}, "the frame number");
    if (frame <= previous) throw BadLine("frame " + std::to_string(frame) + " does not come after frame " +
                                         std::to_string(previous));
    // The first gap is measured from frame 0, so a first frame of 216000 passes and 216001 does
    // not. Using 0 instead of -1 also keeps the subtraction from overflowing for a huge frame
    // number.
    if (frame - std::max(previous, 0L) > kMaxFrameGap)
        throw BadLine("frame " + std::to_string(frame) + " jumps more than " + std::to_string(kMaxFrameGap) +
                      " frames past the one before");
    Frame f{frame, finiteNumber(line.at("dt"), kFrameTimeRange, "the frame time"), {}};
    // A line without "in" only changes dt and counts as having no inputs. value() returns a
    // temporary, which the const reference keeps alive.
    const json& inputs = line.value("in", json::array());
    if (!inputs.is_array()) throw BadLine("\"in\" is not a list");
    for (const json& e : inputs) {
        if (!e.is_array() || e.size() != 3 || !e[0].is_string()) throw BadLine("an input is not [kind, x, y]");
        auto kind = kindFrom(e[0].get<std::string>());
        if (!kind) throw BadLine("unknown input kind");
        f.events.push_back({*kind, {finiteNumber(e[1], kPointerRange, "an input's x"),
                                    finiteNumber(e[2], kPointerRange, "an input's y")}});
    }
    frames_.push_back(std::move(f));
}

// Call it with every frame number in rising order: if a recorded number is passed over, next_
// stays on it and nothing later is fed. Frames without a line get the last dt: with lines for
// frame 0 at 0.016 and frame 5 at 0.02, frame 3 gives 0.016 and frame 6 gives 0.02.
float InputReplay::feed(long frame, Pointer& pointer) {
    while (next_ < frames_.size() && frames_[next_].frame == frame) {
        const Frame& f = frames_[next_++];
        dt_ = f.dt;
        for (auto& e : f.events) pointer.push(e);
    }
    return dt_;
}

}  // namespace eng
