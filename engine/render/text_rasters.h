// Textures of text lines rendered with SDL_ttf, cached by (text, pixel size,
// colour) and freed when unused for a while. The font is opened on first use;
// when none can be found that is logged once and text is not drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// A rendered line: its texture and size in pixels.
struct TextRaster {
    SDL_Texture* texture = nullptr;  // null when nothing can be drawn
    int width = 0;
    int height = 0;
};

class TextRasters {
public:
    static constexpr int kMaxPixelSize = 1024;  // larger text is drawn scaled up

    // Lines for `renderer`, which must outlive the cache. Starts SDL_ttf (counted).
    explicit TextRasters(SDL_Renderer* renderer);
    ~TextRasters();
    TextRasters(const TextRasters&) = delete;
    TextRasters& operator=(const TextRasters&) = delete;

    // The renderer lines are drawn for from now on.
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    // Uses this font file from now on instead of searching (empty: search again).
    void setFontFile(std::string path);
    // `text` (UTF-8) rendered `pixelSize` tall (clamped to 1..1024) in the
    // opaque colour `rgb` (0xRRGGBB); marks it used in `frame`. The texture
    // stays valid until the next clear or drop.
    TextRaster raster(std::string_view text, int pixelSize, uint32_t rgb, uint64_t frame);
    // Frees the lines last used before frame `oldest`.
    void dropUnusedBefore(uint64_t oldest);
    // Frees every line.
    void clear();
    // How many lines are held.
    size_t size() const { return lines_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        uint32_t rgb;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize;
        uint32_t rgb;
    };
    // Orders keys and looks them up by view, so a warm look-up copies no text.
    struct KeyLess {
        using is_transparent = void;
        static auto tie(const Key& k) { return std::tuple(std::string_view(k.text), k.pixelSize, k.rgb); }
        static auto tie(const KeyView& k) { return std::tuple(k.text, k.pixelSize, k.rgb); }
        bool operator()(const auto& a, const auto& b) const { return tie(a) < tie(b); }
    };
    struct Entry {
        TextRaster raster;
        uint64_t lastUsed = 0;
    };

    bool openFont();
    TextRaster render(const KeyView& key);
    void closeFont();

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    TTF_Font* font_ = nullptr;
    std::string fontFile_;     // set by setFontFile; empty means search
    bool fontMissing_ = false; // logged; not tried again until the font file changes
    std::map<Key, Entry, KeyLess> lines_;
};

}  // namespace eng
