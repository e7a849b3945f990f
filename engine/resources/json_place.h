// Names a place inside a template or scene file for messages, step by step:
//     UIPanel/Broken.json: children[0] "Top" / components[1] DrinkPanel / speed
#pragma once

#include <string>
#include <string_view>

namespace eng {

class JsonPlace {
public:
    explicit JsonPlace(std::string file) : file_(std::move(file)) {}

    // This place followed by one more step ("children[0] \"Top\"", "speed").
    JsonPlace operator/(std::string_view step) const {
        JsonPlace next = *this;
        if (!next.steps_.empty()) next.steps_ += " / ";
        next.steps_ += step;
        return next;
    }
    const std::string& file() const { return file_; }
    // "file: step / step", or just the file at its top.
    std::string str() const { return steps_.empty() ? file_ : file_ + ": " + steps_; }
    // A message about this place: "file: step / step: what".
    std::string say(std::string_view what) const { return str() + ": " + std::string(what); }

private:
    std::string file_;
    std::string steps_;
};

}  // namespace eng
