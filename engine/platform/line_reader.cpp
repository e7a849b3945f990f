// Line reading over poll(2) and read(2).
#include "engine/platform/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

// Serves lines from buffer_ and polls the descriptor only when no newline is left there, so one
// read of "a\nb\n" answers two calls. A true from fill() means new bytes or ended_ set, so the
// loop looks again; on false a partial line stays buffered.
InputLine LineReader::next(bool wait) {
    while (true) {
        if (size_t newline = buffer_.find('\n'); newline != std::string::npos) {
            InputLine line{InputLine::What::Line, buffer_.substr(0, newline)};
            buffer_.erase(0, newline + 1);
            if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
            return line;
        }
        if (ended_) {
            if (buffer_.empty()) return {InputLine::What::End, {}};
            InputLine last{InputLine::What::Line, std::move(buffer_)};
            // A moved-from string has an unspecified value; only an empty one makes the next call
            // report End.
            buffer_.clear();
            return last;
        }
        if (!fill(wait ? -1 : 0)) return {InputLine::What::Nothing, {}};
    }
}

bool LineReader::fill(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    int ready = ::poll(&p, 1, timeoutMs);
    if (ready <= 0) return false;  // nothing yet, or a signal
    char chunk[4096];
    ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0) {
        if (errno == EINTR || errno == EAGAIN) return false;
        ended_ = true;  // an input that cannot be read is over
        return true;
    }
    // The append then adds zero bytes, and next() hands out any unfinished line before End.
    if (n == 0) ended_ = true;
    buffer_.append(chunk, static_cast<size_t>(n));
    return true;
}

}  // namespace eng
