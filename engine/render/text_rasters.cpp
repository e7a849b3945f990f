// Text line rendering through SDL_ttf and the line cache.
#include "engine/render/text_rasters.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/font_file.h"
#include "engine/render/texture_from_surface.h"

namespace eng {

// Keeps one texture for each distinct combination of text, size and colour, rendering a line when
// it is first asked for and returning the held one afterwards. raster() opens the font if needed,
// looks the line up and, on a miss, has render() make it through SDL_ttf and textureFromSurface().
// Each request stamps its entry with the frame number, which dropUnusedBefore() compares to decide
// what to free. Failures are remembered too: after a font that did not open or a line that got no
// texture, later calls do not repeat the attempt.
TextRasters::TextRasters(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log::error(std::string("text cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
}

TextRasters::~TextRasters() {
    // The font must be closed while SDL_ttf is still running, so TTF_Quit comes last, and only to
    // balance a TTF_Init that succeeded.
    clear();
    closeFont();
    if (ttfReady_) TTF_Quit();
}

void TextRasters::setFontFile(std::string path) {
    // The font is not part of the key, so lines drawn with the old one would otherwise be returned
    // for the new one.
    clear();
    closeFont();
    fontFile_ = std::move(path);
    fontMissing_ = false;
}

TextRaster TextRasters::raster(std::string_view text, int pixelSize, uint32_t rgb, uint64_t frame) {
    if (text.empty() || !openFont()) return {};
    // Normalising before the look-up lets equal results share an entry: sizes 1024 and 3000 both
    // become 1024, and 0xff102030 becomes 0x102030.
    KeyView key{text, std::clamp(pixelSize, 1, kMaxPixelSize), rgb & 0xffffffu};
    auto it = lines_.find(key);
    if (it == lines_.end())
        it = lines_.emplace(Key{std::string(text), key.pixelSize, key.rgb}, Entry{render(key), 0}).first;
    it->second.lastUsed = frame;
    return it->second.raster;
}

void TextRasters::dropUnusedBefore(uint64_t oldest) {
    std::erase_if(lines_, [oldest](auto& item) {
        if (item.second.lastUsed >= oldest) return false;
        if (item.second.raster.texture) SDL_DestroyTexture(item.second.raster.texture);
        return true;
    });
}

void TextRasters::clear() {
    for (auto& [key, entry] : lines_)
        if (entry.raster.texture) SDL_DestroyTexture(entry.raster.texture);
    lines_.clear();
}

bool TextRasters::openFont() {
    if (font_) return true;
    if (!ttfReady_ || fontMissing_) return false;
    std::string path = fontFile_;
    if (path.empty()) path = findFontFile().value_or("");
    if (!path.empty()) {
        // The font keeps reading from the stream, which it closes with itself.
        if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) font_ = TTF_OpenFontRW(file, 1, 48);
    }
    if (!font_) {
        fontMissing_ = true;
        log::error(path.empty() ? std::string("no font found for text; text is not drawn")
                                : "font " + path + " could not be opened (" + TTF_GetError() + "); text is not drawn");
    }
    return font_ != nullptr;
}

TextRaster TextRasters::render(const KeyView& key) {
    // A line that fails to render is kept as an empty entry: logged once, not retried each frame.
    std::string text(key.text);
    // The cast keeps the low eight bits: for 0x336699 the shifts 16, 8 and 0 give 0x33, 0x66 and
    // 0x99.
    auto channel = [&](int shift) { return static_cast<Uint8>(key.rgb >> shift); };
    SDL_Color colour{channel(16), channel(8), channel(0), 255};
    SDL_Surface* surface = nullptr;
    if (TTF_SetFontSize(font_, key.pixelSize) == 0) surface = TTF_RenderUTF8_Blended(font_, text.c_str(), colour);
    TextRaster raster;
    if (surface) {
        // The size is read first because textureFromSurface() frees the surface.
        raster.width = surface->w;
        raster.height = surface->h;
        raster.texture = textureFromSurface(renderer_, surface);
    }
    if (!raster.texture) log::warning("text \"" + text + "\" could not be drawn: " + SDL_GetError());
    return raster;
}

void TextRasters::closeFont() {
    if (font_) TTF_CloseFont(font_);
    font_ = nullptr;
}

}  // namespace eng
