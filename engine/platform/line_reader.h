// Whole lines from a file descriptor (the control mode's standard input), without blocking
// the frame loop unless asked to wait. POSIX.
#pragma once

#include <string>

#include "engine/automation/control_channel.h"

namespace eng {

class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}
    // The next whole line (without its newline); with `wait`, waits until one arrives, the input
    // ends or a signal interrupts (then Nothing). A last line without a newline still counts.
    InputLine next(bool wait);

private:
    // Reads what is there, waiting up to `timeoutMs` (-1: as long as it takes); false at the end.
    bool fill(int timeoutMs);

    int fd_;
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace eng
