// sfxsynth: renders the clips in sound recipe files to WAV files.
// Usage: sfxsynth [--out DIR] [--only CLIP] RECIPE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tools/sfxsynth/parser.h"
#include "tools/sfxsynth/render.h"
#include "tools/sfxsynth/wav.h"

namespace {

namespace fs = std::filesystem;
using namespace eng;

struct Options {
    fs::path outDir = "assets";
    std::string only;  // render just this clip when set
    std::vector<std::string> recipes;
};

constexpr const char* kUsage = "usage: sfxsynth [--out DIR] [--only CLIP] RECIPE...";

std::optional<Options> readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) options.outDir = argv[++i];
        else if (arg == "--only" && hasValue) options.only = argv[++i];
        else if (arg.starts_with("--")) return std::nullopt;
        else options.recipes.push_back(arg);
    }
    if (options.recipes.empty()) return std::nullopt;
    return options;
}

// Writes beside the target first, so a failed write leaves the old file whole.
bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code fault;
    fs::create_directories(path.parent_path(), fault);
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file.write(bytes.data(), std::streamsize(bytes.size()))) return false;
    }
    fs::rename(temporary, path, fault);
    return !fault;
}

// Renders and writes one clip; false when it cannot be written.
bool writeClip(const sfx::Clip& clip, const fs::path& outDir) {
    sfx::Sound sound = sfx::render(clip);
    fs::path path = outDir / (clip.name + ".wav");
    if (!writeFile(path, sfx::encodeWav(sound))) {
        log::error("cannot write " + path.string());
        return false;
    }
    char summary[64];
    std::snprintf(summary, sizeof summary, ": %.3f s at %d Hz", sound.seconds(), sound.rate);
    log::message(path.string() + summary);
    return true;
}

// Renders every clip of one recipe file; false when anything went wrong.
bool renderRecipe(const std::string& recipePath, const Options& options, int& written) {
    sfx::Recipe recipe = sfx::loadRecipe(recipePath);
    for (const std::string& error : recipe.errors) log::error(error);
    bool ok = recipe.errors.empty();
    for (const sfx::Clip& clip : recipe.clips) {
        if (!options.only.empty() && clip.name != options.only) continue;
        if (writeClip(clip, options.outDir)) ++written;
        else ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = readOptions(argc, argv);
    if (!options) {
        log::error(kUsage);
        return 2;
    }
    bool ok = true;
    int written = 0;
    for (const std::string& recipe : options->recipes) ok = renderRecipe(recipe, *options, written) && ok;
    if (!options->only.empty() && written == 0) {
        log::error("no clip named '" + options->only + "' was written");
        ok = false;
    }
    return ok ? 0 : 1;
}
