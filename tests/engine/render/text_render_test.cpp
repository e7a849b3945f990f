// Text drawing: alignment in the rect, size from the world scale, colour and
// fade alpha, the line cache and a missing font.
#include <gtest/gtest.h>

#include "engine/ui/fade_group.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

constexpr uint64_t kKeepUnusedFrames = 120;  // an unused texture lives two seconds of frames

// Where the drawn ink lies, in screen pixels.
struct Ink {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class TextRenderTest : public RenderScene {
protected:
    // A 1000 x 200 rect at the centre with one line of white text.
    Text* line(const std::string& content, Text::Align align = Text::Align::Center, float fontSize = 100) {
        Node* n = node("Label");
        n->addComponent<RectSize>()->size = {1000, 200};
        auto* text = n->addComponent<Text>();
        text->text = content;
        text->fontSize = fontSize;
        text->color = Color::white();
        text->align = align;
        return text;
    }

    // Pixels that differ from the background, within canvas x range [fromX, toX).
    Ink inkBetween(float fromX, float toX) {
        Ink ink;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float layoutX = static_cast<float>(x) * 5 - 960;
                if (layoutX < fromX || layoutX >= toX || pixelAtScreen(x, y).near(kBackground, 8)) continue;
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        return ink;
    }
    Ink allInk() { return inkBetween(-1e9f, 1e9f); }
};

TEST_F(TextRenderTest, AlignsTheLineInItsRect) {
    struct Case {
        Text::Align align;
        Vec2 inkedThird;  // layout x range holding every ink pixel
    };
    const Case cases[] = {
        {Text::Align::Left, {-500, -167}},
        {Text::Align::Center, {-167, 167}},
        {Text::Align::Right, {167, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        Text* text = line("IIII", c.align);
        draw();
        Ink inside = inkBetween(c.inkedThird.x, c.inkedThird.y);
        EXPECT_GT(inside.count, 50);
        EXPECT_EQ(allInk().count, inside.count);
        EXPECT_GT(inside.top, kHeight / 2 - 20);  // centred vertically: the rect is 40 pixels tall
        EXPECT_LT(inside.bottom, kHeight / 2 + 20);
        text->node().destroy();
        world.flushDestroyed();
    }
}

TEST_F(TextRenderTest, PixelSizeFollowsTheWorldScale) {
    Text* text = line("HH", Text::Align::Center, 150);
    draw();
    Ink normal = allInk();
    text->node().setLocalScale({2, 2, 1});
    draw();
    Ink doubled = allInk();
    ASSERT_GT(normal.height(), 15);  // 150 layout units of font are 30 pixels
    EXPECT_NEAR(static_cast<float>(doubled.height()) / static_cast<float>(normal.height()), 2.0f, 0.15f);
    EXPECT_NEAR(static_cast<float>(doubled.width()) / static_cast<float>(normal.width()), 2.0f, 0.15f);
}

TEST_F(TextRenderTest, ColourAndFadeAlphaBlendOverTheBackground) {
    Text* text = line("H", Text::Align::Center, 300);
    text->color = {1, 0, 0, 1};
    text->node().addComponent<FadeGroup>()->alpha = 0.5f;
    draw();
    Rgb strongest{};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Rgb p = pixelAtScreen(x, y); p.r > strongest.r) strongest = p;
    EXPECT_TRUE(strongest.near({148, 20, 20}, 4)) << strongest;  // half red over (40, 40, 40)
}

TEST_F(TextRenderTest, LinesAreCachedByContentAndDroppedWhenUnused) {
    Text* text = line("42");
    draw();
    draw();
    EXPECT_EQ(renderer.textLineCount(), 1u);
    text->text = "43";
    draw();
    EXPECT_EQ(renderer.textLineCount(), 2u);
    for (uint64_t frame = 0; frame <= kKeepUnusedFrames; ++frame) draw();
    EXPECT_EQ(renderer.textLineCount(), 1u);
}

TEST_F(TextRenderTest, AMissingFontIsLoggedOnceAndTextIsSkipped) {
    renderer.setFontFile(TEST_FIXTURES "/render/NoSuchFont.ttf");
    line("IIII");
    picture("StillDrawn", nullptr, {700, 0}, {100, 100}, "Square", kRedTint);
    draw();
    draw();
    EXPECT_EQ(lines(log::Level::Error).size(), 1u);
    EXPECT_EQ(inkBetween(-600, 600).count, 0);
    EXPECT_TRUE(pixelAt({700, 0}).near(kRed, 2));
}

}  // namespace
}  // namespace eng::test
