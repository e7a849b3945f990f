// A file the game writes (frame statistics, event streams, recordings, captures, dumps, the last
// frame): every write is checked, and so are the flush and the close, so a full disk or a folder
// that cannot be made is an error with its reason, never a silent success.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

class OutputFile {
public:
    // Opens `path` for writing (made anew), making its folder when missing. `what` names the file
    // in the error ("the event stream").
    OutputFile(std::string what, std::string path);
    ~OutputFile();  // closes without a check: close() first to know whether it was written
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Each returns false once anything failed; a failed file takes no more bytes.
    bool write(std::string_view bytes);
    bool flush();
    // Flushes and closes; false when the close or anything before it failed.
    bool close();

    bool ok() const { return error_.empty(); }
    // "cannot write the event stream to /dev/full: No space left on device"; empty while ok.
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& why);

    std::string what_, path_, error_;
    std::FILE* file_ = nullptr;
};

// Writes the whole of `text` to `path`, flushed and closed; false with `error` set when it failed.
bool writeWholeFile(const std::string& what, const std::string& path, std::string_view text, std::string& error);

}  // namespace eng
