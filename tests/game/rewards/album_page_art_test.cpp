// The album's pages as rasterised for the screen: clear paper (the book's cream shows through)
// around the title ribbon and the three dashed sticker places, at the heights the pages are seen
// at on every test screen. Memory is filled with a set byte meanwhile, so art the rasteriser draws
// from memory it never wrote (a dashed stroke ending inside a dash) streaks the paper every run.
#include <gtest/gtest.h>

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <string>

#include "engine/render/prepared_raster.h"
#include "engine/render/raster_bucket.h"
#include "tests/support/screen_shapes.h"

namespace game::test {
namespace {

// Freed memory filled with one byte and new memory with its complement while alive. glibc's
// malloc only: AddressSanitizer's allocator fills new memory with a byte of its own, and the old
// dashes drew nothing stray from that one.
class FilledHeap {
public:
    FilledHeap() { mallopt(M_PERTURB, 0xA5); }
    ~FilledHeap() { mallopt(M_PERTURB, 0); }
    FilledHeap(const FilledHeap&) = delete;
    FilledHeap& operator=(const FilledHeap&) = delete;
};

constexpr float kPageWidth = 1100, kPageHeight = 700;  // layout units, as in the page SVGs (y down)
constexpr float kSlotX[] = {220, 550, 880};
constexpr float kSlotY = 380, kSlotReach = 160;  // radius 150 and half the 10-unit dashes, with a margin

bool inRibbon(float x, float y) { return x > 290 && x < 810 && y > 30 && y < 140; }
bool inSlot(float x, float y) {
    for (float slotX : kSlotX)
        if (std::hypot(x - slotX, y - kSlotY) < kSlotReach) return true;
    return false;
}

Uint32 pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];  // ARGB8888
}

TEST(AlbumPageArtTest, ThePaperIsClearAroundTheRibbonAndTheSlotsAtEveryScreen) {
    for (const char* page : {"Page0", "Page1", "Page2"})
        for (const eng::test::ScreenShape& screen : eng::test::kScreenShapes) {
            int height = eng::rasterBucket(kPageHeight * static_cast<float>(screen.height) / 1080);
            SCOPED_TRACE(std::string(page) + " on " + eng::test::screenName(screen) + ", " + std::to_string(height) +
                         " pixels tall");
            eng::PreparedRaster raster;
            {
                FilledHeap filled;
                raster = eng::prepareRaster(ASSETS_DIR "/Sprites/Album/" + std::string(page) + ".svg",
                                            eng::Sprite::Format::Svg, height);
            }
            ASSERT_TRUE(raster.surface) << raster.error;
            const SDL_Surface* s = raster.surface.get();
            float unitsPerPixel = kPageHeight / static_cast<float>(s->h);
            ASSERT_NEAR(s->w * unitsPerPixel, kPageWidth, 2 * unitsPerPixel);

            int stray = 0;
            std::string first;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) {
                    float ux = (x + 0.5f) * unitsPerPixel, uy = (y + 0.5f) * unitsPerPixel;
                    if (inRibbon(ux, uy) || inSlot(ux, uy) || (pixel(s, x, y) >> 24) == 0) continue;
                    if (stray++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            EXPECT_EQ(stray, 0) << "covered pixels on the paper, the first at " << first;
            for (float slotX : kSlotX) {  // the slots themselves are drawn: opaque white discs
                Uint32 centre =
                    pixel(s, static_cast<int>(slotX / unitsPerPixel), static_cast<int>(kSlotY / unitsPerPixel));
                EXPECT_EQ(centre, 0xffffffffu) << "the slot at x " << slotX << " is ARGB " << std::hex << centre;
            }
        }
}

}  // namespace
}  // namespace game::test
