// One raster to prepare, shared by the cache that asked for it and the worker
// that makes it. Whoever claims it first runs it: a worker, or the main
// thread when it would otherwise wait for a job no worker has started.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/render/prepared_raster.h"

namespace eng {

class RasterJob {
public:
    using Clock = std::chrono::steady_clock;

    // `probe`: look at the sprite small first, and stop there when it is one plain colour.
    RasterJob(std::string file, Sprite::Format format, int height, bool probe)
        : file_(std::move(file)), format_(format), height_(height), probe_(probe) {}

    // Prepares the raster unless someone else has claimed the job (or it was cancelled).
    void run();
    // Stops a job no one has started from ever running.
    void cancel();
    // Waits until the job is done, running it here when no one has started it.
    void finish();
    // Waits until the job is done or `deadline` passes; true when done.
    bool waitUntil(Clock::time_point deadline);
    bool done() const;
    // The result, once done: the caller takes it.
    PreparedRaster take();

private:
    enum State { Queued, Running, Finished, Cancelled };
    bool claim();

    const std::string file_;
    const Sprite::Format format_;
    const int height_;
    const bool probe_;
    std::atomic<int> state_{Queued};
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;  // guarded by mutex_, with result_
    PreparedRaster result_;
};

}  // namespace eng
