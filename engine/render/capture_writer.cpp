// The capture queue: copy on the main thread, compress and write on our own.
#include "engine/render/capture_writer.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/render/capture.h"

namespace eng {

CaptureWriter::CaptureWriter()
    : thread_([this] {
          work();
          SDL_TLSCleanup();  // SDL's per-thread error storage (a write that failed), freed only for its own threads
      }) {}

// finish() runs first, so queued captures are written and their failures are logged on the
// destroying thread before the writer is told to stop.
CaptureWriter::~CaptureWriter() {
    finish();
    {
        // Set under the mutex, so the writer cannot test its wait condition, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::string CaptureWriter::write(const SDL_Surface* pixels, const std::string& path) {
    if (!isCapturable(pixels)) return writePng(pixels, path);  // says what is wrong with them
    logFailures();
    std::unique_lock lock(mutex_);
    // The capture being written has already left waiting_, so two more can queue behind it before
    // the caller blocks here.
    changed_.wait(lock, [this] { return waiting_.size() < kMaxWaiting; });
    Capture capture;
    if (!spare_.empty()) {
        capture.pixels = std::move(spare_.back());
        spare_.pop_back();
    }
    // The copy needs no lock, since `capture` is local until queued; the writer can go on
    // meanwhile.
    lock.unlock();
    capture.width = pixels->w;
    capture.height = pixels->h;
    capture.path = path;
    capture.pixels.resize(static_cast<size_t>(pixels->w) * static_cast<size_t>(pixels->h));
    // Row by row, because a surface's pitch may exceed its width times 4. The copy has no padding,
    // which is why work() gives SDL a pitch of width * 4.
    for (int y = 0; y < pixels->h; ++y)
        std::memcpy(capture.pixels.data() + static_cast<size_t>(y) * pixels->w,
                    static_cast<const Uint8*>(pixels->pixels) + static_cast<size_t>(y) * pixels->pitch,
                    static_cast<size_t>(pixels->w) * 4);
    lock.lock();
    waiting_.push_back(std::move(capture));
    changed_.notify_all();
    return "";
}

bool CaptureWriter::finish() {
    {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: work() removes a capture before writing it, and writing_
        // covers that time.
        changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }
    logFailures();
    bool ok = !failed_;
    failed_ = false;
    return ok;
}

// On the caller's thread: the log's listeners (the event stream) belong to the main thread.
void CaptureWriter::logFailures() {
    std::vector<std::string> failures;
    {
        std::lock_guard lock(mutex_);
        failures.swap(failures_);
        if (!failures.empty()) failed_ = true;
    }
    for (const std::string& failure : failures) log::error(failure);
}

void CaptureWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopped with nothing left
        Capture capture = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        writing_ = true;
        lock.unlock();
        // The surface borrows the capture's buffer, so it is freed before that buffer moves to
        // spare_.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(capture.pixels.data(), capture.width, capture.height,
                                                               32, capture.width * 4, SDL_PIXELFORMAT_ARGB8888);
        std::string error = writePng(view, capture.path);
        SDL_FreeSurface(view);
        lock.lock();
        writing_ = false;
        if (!error.empty()) failures_.push_back(std::move(error));
        spare_.push_back(std::move(capture.pixels));
        changed_.notify_all();
    }
}

}  // namespace eng
