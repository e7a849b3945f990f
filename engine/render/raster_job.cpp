// Claiming, running and waiting for a raster job.
#include "engine/render/raster_job.h"

namespace eng {

// The exchange succeeds for one caller only, so of racing run() and cancel() calls just one moves
// the job out of Queued.
bool RasterJob::claim() {
    int queued = Queued;
    return state_.compare_exchange_strong(queued, Running);
}

void RasterJob::run() {
    if (!claim()) return;
    PreparedRaster raster;
    if (probe_ && height_ > kPlainProbeHeight) {
        raster = prepareRaster(file_, format_, kPlainProbeHeight);
        // With height_ 200 the probe is 64 tall: a plain or failed result is kept, anything else
        // is made again at 200.
        if (!raster.plain && raster.surface) raster = prepareRaster(file_, format_, height_);
    } else {
        raster = prepareRaster(file_, format_, height_);
    }
    {
        std::lock_guard lock(mutex_);
        result_ = std::move(raster);
        // Set under the mutex, so a waiter cannot test it and then miss the notify.
        done_ = true;
    }
    state_ = Finished;
    finished_.notify_all();
}

void RasterJob::cancel() {
    int queued = Queued;
    state_.compare_exchange_strong(queued, Cancelled);
}

void RasterJob::finish() {
    run();  // does nothing when already claimed
    std::unique_lock lock(mutex_);
    // cancel() need not notify: after run() the state has left Queued for good.
    finished_.wait(lock, [this] { return done_ || state_ == Cancelled; });
}

bool RasterJob::waitUntil(Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return finished_.wait_until(lock, deadline, [this] { return done_; });
}

bool RasterJob::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

PreparedRaster RasterJob::take() {
    std::lock_guard lock(mutex_);
    // Leaves the surface null, so a second call gets no pixels.
    return std::move(result_);
}

}  // namespace eng
