// Writing and reading input recordings.
#include "engine/automation/input_recording.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

// Turns pointer events and frame times into JSON lines and back. The recorder gathers events until
// endFrame() writes them under a frame number; load() reads a whole recording into frames_, and
// feed() hands those out in order, moving next_ forward. The words written here must match those
// kindFrom() accepts, or a recording will not load.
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

InputRecorder::InputRecorder(const std::string& file, uint32_t seed, int width, int height) : out_(file) {
    if (out_) out_ << nlohmann::json{{"seed", seed}, {"size", {width, height}}}.dump() << "\n";
}

void InputRecorder::endFrame(long frame, float dt) {
    if (!out_) return;
    // lastDt_ starts at -1, so the first frame gets a line; later frames without input are skipped
    // while dt stays exactly the same.
    if (pending_.empty() && dt == lastDt_) return;
    nlohmann::json line{{"f", frame}, {"dt", dt}};
    if (!pending_.empty()) {
        nlohmann::json events = nlohmann::json::array();
        for (auto& e : pending_) events.push_back({kindName(e.kind), e.screen.x, e.screen.y});
        line["in"] = std::move(events);
    }
    out_ << line.dump() << "\n";
    // Flushed line by line, so a run that ends abruptly still leaves its earlier frames in the
    // file.
    out_.flush();
    pending_.clear();
    lastDt_ = dt;
}

std::optional<InputReplay> InputReplay::load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be opened";
        return std::nullopt;
    }
    InputReplay replay;
    std::string text;
    int lineNo = 0;
    try {
        while (std::getline(in, text)) {
            ++lineNo;
            if (text.empty()) continue;
            auto line = nlohmann::json::parse(text);
            if (lineNo == 1) {
                replay.seed_ = line.at("seed").get<uint32_t>();
                replay.width_ = line.at("size").at(0).get<int>();
                replay.height_ = line.at("size").at(1).get<int>();
                continue;
            }
            Frame f{line.at("f").get<long>(), line.at("dt").get<float>(), {}};
            // A line written only for a changed frame time has no "in", which is read as no
            // events.
            for (auto& e : line.value("in", nlohmann::json::array())) {
                auto kind = kindFrom(e.at(0).get<std::string>());
                // Thrown so that it reaches the same handler as JSON errors, which adds the file
                // and line number.
                if (!kind) throw std::runtime_error("unknown input kind");
                f.events.push_back({*kind, {e.at(1).get<float>(), e.at(2).get<float>()}});
            }
            replay.frames_.push_back(std::move(f));
        }
    } catch (const std::exception& ex) {
        error = file + ":" + std::to_string(lineNo) + ": " + ex.what();
        return std::nullopt;
    }
    return replay;
}

float InputReplay::feed(long frame, Pointer& pointer) {
    while (next_ < frames_.size() && frames_[next_].frame == frame) {
        const Frame& f = frames_[next_++];
        dt_ = f.dt;
        for (auto& e : f.events) pointer.push(e);
    }
    // A frame without a line repeats the last frame time, matching what endFrame() skips: with
    // lines for frame 0 at 0.016 and frame 5 at 0.033, frames 1 to 4 return 0.016.
    return dt_;
}

}  // namespace eng
