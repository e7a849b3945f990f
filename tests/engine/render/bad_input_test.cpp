// Bad input never crashes the renderer: broken sprites and sizes, odd fill
// amounts and transforms, empty masks, and nodes destroyed while drawing.
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/drawable.h"
#include "engine/render/render_context.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

// Puts hostile values into otherwise normal scenes and checks both that drawing survives and that
// healthy nodes still appear. Each test builds nodes under the fixture's canvas, draws at least
// once and reads pixels at points where a wrong result would have another colour. Creation order
// matters throughout, since later siblings are drawn over earlier ones. NaN is used for sizes,
// fill amounts, scales and alpha because it compares false with everything and so slips past
// simple range checks.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Destroys its own node and a victim node in the middle of drawing.
class DestroysWhileDrawing : public Component, public Drawable {
    ENG_COMPONENT(DestroysWhileDrawing)
public:
    Handle<Node> victim;
    void draw(RenderContext&) override {
        // The handle gives null once the victim is gone, so a further call would do no harm. The
        // component's own node is destroyed last, after the last use of its members.
        if (Node* n = victim.get()) n->destroy();
        node().destroy();
    }
};

using BadInputTest = RenderScene;

TEST_F(BadInputTest, OddImagesAndTextDrawNothingAndTheRestStillDraws) {
    // First, so what follows draws over them: odd text, and sprites far larger than the screen.
    for (float size : {kNaN, -10.0f, 0.0f, 1e9f}) {
        auto* text = node("OddText")->addComponent<Text>();
        text->text = "x";
        text->fontSize = size;
    }
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 starts a two-byte character whose second byte
    // is missing.
    node("BadUtf8")->addComponent<Text>()->text = "\xff\xfe\xc3";
    picture("Absurd", nullptr, {}, {100, 100}, "Halves")->node().setLocalScale({1e12f, 1e12f, 1});
    Node* huge = &picture("Huge", nullptr, {}, {100, 100}, "Quadrants")->node();
    // 100 units times 60 is 6000, and at five units a pixel that is 1200 pixels on a target 384
    // wide.
    huge->setLocalScale({60, 60, 1});  // 1200 pixels: cut to the guard band around the screen
    // A quarter turn counterclockwise moves the sprite's green from top right to top left, red to
    // top right and yellow to bottom right, which are the colours checked below.
    huge->setLocalRotationZ(90);
    picture("NoSprite", nullptr, {-800, 0}, {100, 100}, "NoSuchSprite");
    picture("Broken", nullptr, {-700, 0}, {100, 100}, "Broken");
    picture("ZeroSize", nullptr, {-600, 0}, {0, 0}, "Square");
    // Unlike the zero size above, a negative size is still drawn, and its red is checked at {-500,
    // 0}.
    picture("Inverted", nullptr, {-500, 0}, {-100, -100}, "Square", kRedTint);
    // NaN, a negative amount, nothing and more than full: no pixel is checked here, drawing only
    // has to survive them.
    for (float amount : {kNaN, -1.0f, 0.0f, 5.0f}) {
        Image* odd = picture("OddFill", nullptr, {-400, 0}, {50, 50}, "Square");
        odd->fill = Image::Fill::Horizontal;
        odd->fillAmount = amount;
    }
    picture("Flat", nullptr, {}, {100, 100}, "Square")->node().setLocalScale({0, 0, 1});
    picture("NotANumber", nullptr, {}, {100, 100}, "Square")->node().setLocalScale({kNaN, 1, 1});
    picture("Invisible", nullptr, {}, {100, 100}, "Square")->setAlpha(kNaN);
    // Comes last, so it is drawn only if none of the odd nodes before it stopped the frame.
    Image* good = picture("Good", nullptr, {800, 0}, {100, 100}, "Square", kGreenTint);

    // Two frames, so that a warning repeated on every draw would be counted twice below.
    draw();
    draw();
    EXPECT_TRUE(pixelAt({800, 0}).near(kGreen, 2));
    EXPECT_TRUE(pixelAt({-300, 300}).near(kGreen, 2)) << "the huge sprite's quadrants, turned, fill the screen's";
    EXPECT_TRUE(pixelAt({300, 300}).near(kRed, 2));
    EXPECT_TRUE(pixelAt({300, -300}).near(kYellow, 2));
    EXPECT_TRUE(pixelAt({-500, 0}).near(kRed, 2)) << "a negative size still covers its rect";
    int brokenWarnings = 0;
    for (const std::string& line : lines(log::Level::Warning))
        brokenWarnings += line.find("could not be drawn") != std::string::npos;
    EXPECT_EQ(brokenWarnings, 1) << "Broken is logged once over two frames";
    EXPECT_TRUE(good->node().alive());
}

TEST_F(BadInputTest, AnEmptyMaskHidesItsChildren) {
    // The mask's rect has no area, so the clip for everything below it is empty, which must not be
    // mistaken for no clip at all.
    Node* closed = node("Closed", nullptr, {0, 0});
    closed->addComponent<RectSize>()->size = {0, 0};
    closed->addComponent<Mask>();
    // Unclipped, this would cover 200 units each way from the centre, and with it all three points
    // read below.
    picture("Behind", closed, {}, {400, 400}, "Square", kRedTint);
    Text* text = node("Caption", closed)->addComponent<Text>();
    text->text = "hidden";
    text->color = Color::white();
    draw();
    for (Vec2 at : {Vec2{0, 0}, Vec2{150, 150}, Vec2{-150, -150}})
        EXPECT_TRUE(pixelAt(at).near(kBackground, 2)) << at.x << ", " << at.y << ": " << pixelAt(at);
}

TEST_F(BadInputTest, NodesDestroyedWhileDrawingAreSkipped) {
    // Created before the victim and therefore drawn first. The order matters: a victim drawn
    // earlier would already have left its red square on the target.
    Node* doomed = node("Doomed");
    picture("DoomedChild", doomed, {-200, 0}, {100, 100}, "Square", kRedTint);
    Node* victim = &picture("Victim", nullptr, {200, 0}, {100, 100}, "Square", kRedTint)->node();
    picture("Survivor", nullptr, {600, 0}, {100, 100}, "Square", kGreenTint);
    // Added after the child exists, so destroying this node in the middle of drawing takes a child
    // along that has not been drawn yet.
    doomed->addComponent<DestroysWhileDrawing>()->victim = victim;
    for (int frame = 0; frame < 2; ++frame) {  // drawn, then freed by the world's frame, then drawn again
        SCOPED_TRACE(frame);
        draw();
        EXPECT_TRUE(pixelAt({-200, 0}).near(kBackground, 2)) << "the destroyer's child went with it";
        EXPECT_TRUE(pixelAt({200, 0}).near(kBackground, 2)) << "the victim was destroyed before its turn";
        EXPECT_TRUE(pixelAt({600, 0}).near(kGreen, 2));
        world.frame(1 / 60.f);
    }
}

}  // namespace
}  // namespace eng::test
