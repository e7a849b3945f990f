// The interface the sound service plays through: decoded clips, one-shot
// voices that overlap freely, and sources that each own a channel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// A decoded sound clip, made by one backend and played only through it.
class Clip {
public:
    explicit Clip(std::string path) : path_(std::move(path)) {}
    virtual ~Clip() = default;
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The resource path the clip was loaded from ("AudioAsstes/Ding").
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
using ClipPtr = std::shared_ptr<const Clip>;

// Names a started source; the service never hands out the same id twice.
using SourceId = uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes the clip file at `filePath`; null, with the reason logged, when it cannot.
    virtual ClipPtr loadClip(const std::string& resourcePath, const std::string& filePath) = 0;
    // Plays `clip` once on a voice of its own at `volume` (0..1); never cuts off another voice.
    virtual void playVoice(const Clip& clip, float volume) = 0;
    // Starts source `id` (new to this backend) on a channel it keeps until stopped.
    virtual void startSource(SourceId id, const Clip& clip, float volume, bool loop) = 0;
    // Silences source `id` and frees its channel; an unknown id is ignored.
    virtual void stopSource(SourceId id) = 0;
    // Changes the volume (0..1) of source `id` while it sounds; an unknown id is ignored.
    virtual void setSourceVolume(SourceId id, float volume) = 0;
    // True while source `id` sounds; a clip started without looping ends by itself.
    virtual bool sourcePlaying(SourceId id) const = 0;
};

}  // namespace eng
