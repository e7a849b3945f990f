// Writes captures on a thread of its own, so a scripted run goes on with its
// frames while the last one is compressed. At most two captures wait at once
// (each holds a copy of the frame); their pixel buffers are reused.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

class CaptureWriter {
public:
    CaptureWriter();
    // Writes what is still waiting, then stops.
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // Copies the ARGB8888 `pixels` and writes them to `path` as a PNG in the
    // background (folders made as needed). "" once copied, else why there is
    // nothing to copy (not logged).
    std::string write(const SDL_Surface* pixels, const std::string& path);
    // Waits until every capture given is written; false when one failed since
    // the last call. Each failure is logged with its file, on the thread that
    // calls write() or finish(), never on the writer's own.
    bool finish();

private:
    struct Capture {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        std::string path;
    };
    static constexpr size_t kMaxWaiting = 2;

    void work();
    void logFailures();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Capture> waiting_;  // oldest first
    std::vector<std::vector<uint32_t>> spare_;  // buffers to reuse
    bool writing_ = false;
    std::vector<std::string> failures_;  // written by the writer's thread, logged by the caller's
    bool failed_ = false;                 // the caller's own: a failure logged since the last finish()
    bool stopping_ = false;  // under mutex_: the writer ends once nothing waits
    std::thread thread_;  // last: started once the members above exist
};

}  // namespace eng
