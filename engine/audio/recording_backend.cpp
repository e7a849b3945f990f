// The recording backend: voices and sources kept as data, timed by game time.
#include "engine/audio/recording_backend.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <optional>

#include "engine/base/log.h"
#include "engine/resources/file_io.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// A clip known by its path and, for WAV files, its length.
class RecordedClip final : public Clip {
public:
    RecordedClip(std::string path, double seconds) : Clip(std::move(path)), seconds_(seconds) {}
    double seconds() const { return seconds_; }

private:
    double seconds_;
};

// Start times and ends follow the world's clock rather than real time; without a world everything
// is stamped 0.
double gameTime() {
    World* world = World::current();
    return world ? world->clock().time() : 0.0;
}

// The size check keeps the subtraction from wrapping on short names. The match is case-sensitive,
// so a file ending in ".WAV" is not decoded and its length stays unknown.
bool isWav(const std::string& filePath) {
    return filePath.size() >= 4 && filePath.compare(filePath.size() - 4, 4, ".wav") == 0;
}

// The length of a WAV file in seconds; none when it does not decode.
std::optional<double> wavSeconds(const std::string& filePath) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(filePath.c_str(), "rb"), 1, &format, &samples, &bytes)) return std::nullopt;
    // Only the byte count is needed, and it stays valid after the samples are freed.
    SDL_FreeWAV(samples);
    // For 16-bit stereo at 44100 Hz this is 2 * 2 * 44100 = 176400, so 352800 bytes last 2
    // seconds.
    double bytesPerSecond = double(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels * format.freq;
    return bytesPerSecond > 0 ? bytes / bytesPerSecond : 0.0;
}

}  // namespace

ClipPtr RecordingBackend::loadClip(const std::string& resourcePath, const std::string& filePath) {
    if (!isWav(filePath)) {
        // Other formats are accepted undecoded; the length of 0 marks it as unknown for
        // sourcePlaying().
        if (fileExists(filePath)) return std::make_shared<RecordedClip>(resourcePath, 0.0);
        log::warning("sound clip " + filePath + " could not be read");
        return nullptr;
    }
    auto seconds = wavSeconds(filePath);
    if (!seconds) {
        log::warning("sound clip " + filePath + " could not be decoded: " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<RecordedClip>(resourcePath, *seconds);
}

void RecordingBackend::playVoice(const Clip& clip, float volume) {
    voices_.push_back({clip.path(), volume, gameTime()});
}

void RecordingBackend::startSource(SourceId id, const Clip& clip, float volume, bool loop) {
    auto* recorded = dynamic_cast<const RecordedClip*>(&clip);
    // A clip that is not a RecordedClip is still recorded, with unknown length. Starting an id
    // again replaces its entry and its start time.
    sources_[id] = {{clip.path(), volume, loop, gameTime()}, recorded ? recorded->seconds() : 0.0};
}

void RecordingBackend::stopSource(SourceId id) { sources_.erase(id); }

void RecordingBackend::setSourceVolume(SourceId id, float volume) {
    if (auto it = sources_.find(id); it != sources_.end()) it->second.state.volume = volume;
}

bool RecordingBackend::sourcePlaying(SourceId id) const {
    auto it = sources_.find(id);
    if (it == sources_.end()) return false;
    const Source& source = it->second;
    // Neither case has an end that can be worked out, so the source counts as playing until
    // stopSource() removes it.
    if (source.state.loop || source.seconds <= 0) return true;
    // A 2-second clip started at 10 plays at 11.9 but not at 12. Its entry stays in the map after
    // that, which is why playingSources() filters with this method.
    return gameTime() < source.state.startTime + source.seconds;
}

std::vector<RecordedSource> RecordingBackend::playingSources() const {
    std::vector<RecordedSource> out;
    for (auto& [id, source] : sources_)  // ids grow with each start, so this is start order
        if (sourcePlaying(id)) out.push_back(source.state);
    return out;
}

}  // namespace eng
