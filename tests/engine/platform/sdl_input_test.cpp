// SDL mouse and touch events become the primary pointer, y up, in pixels.
#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "engine/platform/sdl_input.h"

namespace eng {
namespace {

// Makes a left-button event at a place in window points, counted from the top left as SDL does.
// The other fields stay zero.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, with y growing downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    SdlInput input;
    Pointer pointer;
    std::vector<PointerEvent> seen;
    void SetUp() override {
        input.setSizes(960, 540, 1920, 1080);  // a high-DPI window: two pixels a point
        // Collects what the pointer reports, so the tests judge the result of feed() and not the
        // inner state of the input.
        pointer.setObserver([this](const PointerEvent& e) { seen.push_back(e); });
    }
};

TEST_F(SdlInputTest, MouseClicksBecomePixelsWithYUp) {
    input.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 40), pointer);
    input.feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 40), pointer);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, PointerEvent::Kind::Down);
    // x is 100 * 2 = 200. y is 40 * 2 = 80 pixels from the top, which is 1080 - 80 = 1000 from the
    // bottom.
    EXPECT_EQ(seen[0].screen, (ScreenPoint{200, 1080 - 80}));
    EXPECT_EQ(seen[1].kind, PointerEvent::Kind::Up);
}

// Finger 7 touches first and leads until it lifts. Finger 8 goes down, moves and lifts meanwhile
// without leaving an event.
TEST_F(SdlInputTest, TheFirstFingerIsThePrimaryPointer) {
    input.feed(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), pointer);
    input.feed(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), pointer);    // a second finger: ignored
    input.feed(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), pointer);
    input.feed(finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f), pointer);
    input.feed(finger(SDL_FINGERUP, 8, 0.8f, 0.8f), pointer);
    input.feed(finger(SDL_FINGERUP, 7, 0.5f, 0.25f), pointer);
    ASSERT_EQ(seen.size(), 3u);
    // 0.25 * 1920 = 480, and 1080 - 0.5 * 1080 = 540.
    EXPECT_EQ(seen[0].screen, (ScreenPoint{480, 540}));
    // 0.5 * 1920 = 960, and 1080 - 0.25 * 1080 = 810. Finger 8's motion, fed before this one,
    // would have given another point.
    EXPECT_EQ(seen[1].screen, (ScreenPoint{960, 810}));
    EXPECT_EQ(seen[2].kind, PointerEvent::Kind::Up);
    // After the first finger lifted, the next one leads.
    input.feed(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), pointer);
    EXPECT_EQ(seen.back().kind, PointerEvent::Kind::Down);
}

// SDL can send a mouse event for a touch as well and marks it with SDL_TOUCH_MOUSEID. Without the
// skip one touch would press and lift twice, giving four events.
TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreSkipped) {
    input.feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), pointer);
    input.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 270, SDL_TOUCH_MOUSEID), pointer);
    input.feed(mouseButton(SDL_MOUSEBUTTONUP, 480, 270, SDL_TOUCH_MOUSEID), pointer);
    input.feed(finger(SDL_FINGERUP, 1, 0.5f, 0.5f), pointer);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace eng
