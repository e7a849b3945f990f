// The drawn scene: sprite colours, transforms, fade-group blending, masks,
// drawing layers, fill amounts and Drawable components, checked by pixel.
#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/drawable.h"
#include "engine/render/render_context.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

// Draws a red square of `size` on its node through the Drawable hook.
class PaintsSquare : public Component, public Drawable {
    ENG_COMPONENT(PaintsSquare)
public:
    // MaskedPainter raises this to 200 x 200 before the first draw, so that it overhangs its 100 x
    // 100 mask by 50 units on each side.
    Vec2 size{100, 100};
    // Passes the node's world matrix and a centred pivot, so the square sits round the node's
    // origin and needs no RectSize. It does no clipping itself: when MaskedPainter comes out cut,
    // the cut was made on the renderer's side of the hook.
    void draw(RenderContext& context) override {
        context.drawSprite(ResourceStore::instance().sprite("Square"), node().worldMatrix(), size, {0.5f, 0.5f},
                           kRedTint);
    }
};

// Each builder lays out one row, and the test that calls it draws that row alone in a world of its
// own. Probe points are in canvas units, five to a pixel, so they are chosen at least a pixel or
// two away from an edge; when moving a picture, move its probes with it.
class SceneRendererTest : public RenderScene {
protected:
    // Sizes the node and masks its descendants to that rectangle. The callers that leave
    // `showImage` true use nodes without an Image, so nothing of the mask itself appears in their
    // pixels.
    Mask* mask(Node* n, Vec2 size, bool showImage = true) {
        n->addComponent<RectSize>()->size = size;
        auto* m = n->addComponent<Mask>();
        m->showMaskImage = showImage;
        return m;
    }

    // Row at y = 350: sprite colour, orientation and transforms.
    void buildTransforms() {
        picture("Tinted", nullptr, {-800, 350}, {200, 200}, "Square", kRedTint);
        picture("Quadrants", nullptr, {-550, 350}, {200, 200}, "Quadrants");
        // A negative x scale swaps left and right: the blue top left quadrant shows at the top
        // right, and the sprite must still be drawn although its winding is reversed.
        picture("Mirrored", nullptr, {-300, 350}, {200, 200}, "Quadrants")->node().setLocalScale({-1, 1, 1});
        // Positive angles turn counter-clockwise with y up, so the green top right quadrant moves
        // to the top left and the red bottom right one to the top right.
        picture("Turned", nullptr, {-50, 350}, {200, 200}, "Quadrants")->node().setLocalRotationZ(90);
        // Turned by 45 degrees the half diagonal is about 141, so the tip reaches y 491 and the
        // probe at 470 is inside. The probe at (340, 440) is 90 + 90 = 180 from the centre along
        // both axes, past 141, though the unturned square would cover it.
        picture("Diamond", nullptr, {250, 350}, {200, 200}, "Square", kGreenTint)->node().setLocalRotationZ(45);
        // The scale makes this 200 x 50, spanning x 450..650 and y 325..375. Unscaled it would
        // miss the probe at x 630 and cover the one at y 390, so both probes fail if the scale is
        // ignored.
        picture("Stretched", nullptr, {550, 350}, {100, 100}, "Square", kBlueTint)->node().setLocalScale({2, 0.5f, 1});
        picture("Png", nullptr, {800, 350}, {200, 200}, "Halves");
    }

    // Row at y = -50: layers, blending, masks and fill.
    void buildComposition() {
        // Spans x -900..-700 and LaterSibling -800..-600, so they overlap at the probe x -750.
        // Sibling order alone would show blue there; the layer's sorting order of 1 is what brings
        // red to the front.
        auto* front = picture("Front", nullptr, {-800, -50}, {200, 200}, "Square", kRedTint);
        auto* layer = front->node().addComponent<DrawingLayer>();
        layer->overrideSorting = true;
        layer->sortingOrder = 1;
        picture("LaterSibling", nullptr, {-700, -50}, {200, 200}, "Square", kBlueTint);

        picture("Backing", nullptr, {-450, -50}, {200, 200}, "Square", kBlueTint);
        // The group sits on Backing and Faded has no offset within it, so red at half alpha covers
        // blue exactly: 255 * 0.5 gives about (128, 0, 128). The probe allows a tolerance of 4 for
        // rounding in the blend.
        Node* fade = node("Fade", nullptr, {-450, -50});
        fade->addComponent<FadeGroup>()->alpha = 0.5f;
        picture("Faded", fade, {}, {200, 200}, "Square", kRedTint);

        // A 200 x 200 mask hiding its own white image; its child covers only its upper right.
        Image* clipper = picture("Clipper", nullptr, {-150, -50}, {200, 200}, "Square");
        mask(&clipper->node(), {200, 200}, false);
        // Covers x -200..100 and y -100..200, while the mask covers x -250..-50 and y -150..50.
        // The probes at x -40 and y 60 are therefore inside the child but outside the mask, and
        // (-230, -130) is inside the mask but outside the child, where a mask image left visible
        // would show white.
        picture("Clipped", &clipper->node(), {100, 100}, {300, 300}, "Square", kRedTint);
        // Lies at y -250..-150, wholly below the mask, so it shows only if `maskable = false`
        // really frees it from its parent's clip.
        picture("Unmasked", &clipper->node(), {0, -150}, {100, 100}, "Square", kGreenTint)->maskable = false;

        // Nested masks clip to their intersection, x 200..300.
        Node* outer = node("Outer", nullptr, {200, -50});
        mask(outer, {200, 200});
        // The offset is relative to Outer, which puts Inner's centre at x 300 and its span at
        // 200..400, against Outer's 100..300. The probes at x 150 and 350 each lie in just one of
        // the two masks and must stay background.
        Node* inner = node("Inner", outer, {100, 0});
        mask(inner, {200, 200});
        picture("DoublyClipped", inner, {}, {400, 400}, "Square", kRedTint);

        // Spans x 450..650, so half a fill ends at x 550. The blue probe at x 525 tells cropping
        // from squeezing: a whole texture squeezed into the filled half would change to green at x
        // 500.
        auto* across = picture("FillAcross", nullptr, {550, -50}, {200, 200}, "Quadrants");
        across->fill = Image::Fill::Horizontal;
        across->fillAmount = 0.5f;
        // The same check upwards: the fill covers y -150..-50, and at y -75 a squeezed texture
        // would already show its blue upper half instead of yellow.
        auto* up = picture("FillUp", nullptr, {800, -50}, {200, 200}, "Quadrants");
        up->fill = Image::Fill::Vertical;
        up->fillAmount = 0.5f;
    }

    // Row at y = -400: Drawable components and native sizes.
    void buildHooks() {
        picture("Under", nullptr, {-600, -400}, {200, 200}, "Square", kYellowTint);
        // The red square covers y -450..-350 within Under's -500..-300, so the probe at y -480
        // still finds yellow below it.
        node("Painter", nullptr, {-600, -400})->addComponent<PaintsSquare>();
        picture("Over", nullptr, {-520, -400}, {100, 100}, "Square", kBlueTint);

        Node* window = node("Window", nullptr, {-200, -400});
        mask(window, {100, 100});
        node("MaskedPainter", window)->addComponent<PaintsSquare>()->size = {200, 200};

        // Without a RectSize the image takes its size from the sprite. The probes 40 and 60 units
        // right of the centre bracket the edge.
        auto* native = node("Native", nullptr, {200, -400})->addComponent<Image>();
        native->sprite = ResourceStore::instance().sprite("Square");
        native->color = {0, 1, 1, 1};
    }

    // Uses EXPECT so that one wrong pixel does not hide the results of the others.
    void expectPixels(std::initializer_list<PixelCheck> checks) {
        for (const PixelCheck& c : checks)
            EXPECT_TRUE(pixelAt(c.at).near(c.expected, c.tolerance))
                << c.what << " at (" << c.at.x << ", " << c.at.y << "): got " << pixelAt(c.at) << ", expected "
                << c.expected;
    }
};

TEST_F(SceneRendererTest, SpritesKeepTheirColourOrientationAndShape) {
    buildTransforms();
    draw();
    expectPixels({
        {"background", {-800, 0}, kBackground},
        {"tinted sprite", {-800, 350}, kRed},
        {"beside the tinted sprite", {-670, 350}, kBackground},
        {"top left quadrant", {-600, 400}, kBlue},
        {"top right quadrant", {-500, 400}, kGreen},
        {"bottom left quadrant", {-600, 300}, kYellow},
        {"bottom right quadrant", {-500, 300}, kRed},
        {"mirrored top left", {-350, 400}, kGreen},
        {"mirrored top right", {-250, 400}, kBlue},
        {"mirrored bottom left", {-350, 300}, kRed},
        {"turned top left", {-100, 400}, kGreen},
        {"turned top right", {0, 400}, kRed},
        {"turned bottom left", {-100, 300}, kBlue},
        {"turned bottom right", {0, 300}, kYellow},
        {"diamond tip beyond the square", {250, 470}, kGreen},
        {"diamond misses the square's corner", {340, 440}, kBackground},
        {"stretched wide", {630, 350}, kBlue},
        {"stretched flat", {550, 390}, kBackground},
        {"png left half", {740, 350}, {255, 0, 255}},
        {"png right half", {860, 350}, {0, 255, 255}},
    });
}

TEST_F(SceneRendererTest, LayersBlendingMasksAndFill) {
    buildComposition();
    draw();
    expectPixels({
        {"raised sprite over its later sibling", {-750, -50}, kRed},
        {"later sibling beside it", {-650, -50}, kBlue},
        {"half alpha over blue", {-450, -50}, {128, 0, 128}, 4},
        {"child inside the mask", {-60, -50}, kRed},
        {"child cut at the mask's right edge", {-40, -50}, kBackground},
        {"child cut at the mask's top edge", {-100, 60}, kBackground},
        {"hidden mask image", {-230, -130}, kBackground},
        {"unmaskable child outside the mask", {-150, -200}, kGreen},
        {"inside both masks", {250, -50}, kRed},
        {"inside the inner mask only", {350, -50}, kBackground},
        {"inside the outer mask only", {150, -50}, kBackground},
        {"filled left part keeps its texture", {525, 0}, kBlue},
        {"filled left part, lower", {475, -100}, kYellow},
        {"unfilled right part", {600, 0}, kBackground},
        {"filled bottom part keeps its texture", {750, -75}, kYellow},
        {"filled bottom right", {850, -125}, kRed},
        {"unfilled top part", {800, 0}, kBackground},
    });
}

// Sliced.svg: 200 x 200, a red 40-unit frame round green, sliced 60 from each side.
TEST_F(SceneRendererTest, ASlicedSpriteKeepsItsBordersAndIsRasterisedAtItsOwnSize) {
    // The card spans x -747..753 and y -398..402. The offset puts the joins between its parts
    // inside pixels: the left one, 60 units in at x -687, falls 54.6 pixels from the screen's left
    // edge, where a rounding mistake between neighbouring parts would leave a seam.
    picture("Card", nullptr, {3, 2}, {1500, 800}, "Sliced");  // off whole pixels
    // The card is the one sprite drawn, so `textureBytes` counts its raster alone. 40 x 40 at four
    // bytes is 6400, within the bound of 16384 even after rounding up to a bucket, whereas 300 x
    // 160 would take 192000.
    draw();
    const PixelCheck checks[] = {
        {"inside the left border", {-730, 0}, kRed},
        {"past the left border (stretched whole, the border would be 300 wide)", {-650, 0}, kGreen},
        {"inside the top border", {0, 380}, kRed},
        {"past the top border (stretched whole, 160 tall)", {0, 300}, kGreen},
        {"inside the right border", {730, 0}, kRed},
        {"inside the bottom border", {0, -380}, kRed},
        {"a corner", {-730, -380}, kRed},
        {"the middle", {0, 0}, kGreen},
    };
    for (const PixelCheck& c : checks) EXPECT_TRUE(pixelAt(c.at).near(c.expected, c.tolerance)) << c.what << ": " << pixelAt(c.at);
    // The nine parts meet without a gap: no pixel across the card or down it shows the background.
    for (float x = -740; x <= 740; x += 5) EXPECT_FALSE(pixelAt({x, 0}).near(kBackground, 30)) << "a gap at x " << x;
    // Steps of 5 units visit every pixel once. The tolerance of 30 also catches a seam pixel
    // slightly tinged by the card's red or green.
    for (float y = -390; y <= 390; y += 5) EXPECT_FALSE(pixelAt({0, y}).near(kBackground, 30)) << "a gap at y " << y;
    // 200 x 200 units at a fifth of a pixel a unit: about 40 x 40 pixels, not the 300 x 160 drawn.
    EXPECT_LE(renderer.rasterStats().textureBytes, 64u * 64u * 4u);
}

// Soft.svg: 100 x 100, white on the left half and blue on the right, rasterised at half density.
TEST_F(SceneRendererTest, ASpriteOfLowDensityIsRasterisedSmallerAndDrawnAtItsFullSize) {
    // Spans -300..300 both ways, so the corner probes at 290 are two pixels inside the edge and
    // show that the small raster is stretched over the full size. Full density would need 120 *
    // 120 * 4 = 57600 bytes, well over the bound of 20736.
    picture("Soft", nullptr, {}, {600, 600}, "Soft");
    draw();
    const PixelCheck checks[] = {
        {"the left half", {-250, 0}, {255, 255, 255}},
        {"the right half", {250, 0}, kBlue},
        {"the top-left corner", {-290, 290}, {255, 255, 255}},
        {"the bottom-right corner", {290, -290}, kBlue},
        {"outside", {-320, 0}, kBackground},
    };
    for (const PixelCheck& c : checks) EXPECT_TRUE(pixelAt(c.at).near(c.expected, c.tolerance)) << c.what << ": " << pixelAt(c.at);
    // Drawn 120 x 120 pixels; rasterised at about 60 x 60.
    EXPECT_LE(renderer.rasterStats().textureBytes, 72u * 72u * 4u);
}

TEST_F(SceneRendererTest, DrawablesDrawInTheirNodesPlaceAndClip) {
    buildHooks();
    draw();
    expectPixels({
        {"drawable over the earlier sibling", {-630, -400}, kRed},
        {"later sibling over the drawable", {-540, -400}, kBlue},
        {"earlier sibling around the drawable", {-600, -480}, kYellow},
        {"masked drawable inside", {-160, -400}, kRed},
        {"masked drawable cut", {-140, -400}, kBackground},
        {"image without a rect at native size", {240, -400}, {0, 255, 255}},
        {"beyond the native size", {260, -400}, kBackground},
    });
}

}  // namespace
}  // namespace eng::test
