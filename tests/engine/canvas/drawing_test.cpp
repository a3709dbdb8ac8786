/*
 * Draws small canvases into a bitmap of 1280 by 720 and judges them by their pixels. Most tests
 * lay their shapes over a black backdrop, so that Red and CountLit see only what was added on top.
 * Expected values come from geometry, with a tolerance where edges are soft or values are rounded.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "support/ui_test.h"

namespace nightlark {
namespace {

class CanvasDrawingTest : public UiTest {
protected:
    Object& BuildOverBlack(const std::string& children) {
        return BuildCanvas("  - components: {Image: {color: black}}\n" + children);
    }

    static int Red(const Bitmap& picture, int x, int y) {
        // Callers count y from the bottom, as the canvas does, while the bitmap's rows start at
        // the top. A pixel takes four bytes, red first.
        return picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4];
    }

    static int CountLit(const Bitmap& picture, Rect area) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                count += area.Contains(Vec2(x, y)) && Red(picture, x, y) > 128 ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(CanvasDrawingTest, ShapesAreRoundedFilledFadedAndClipped) {
    BuildOverBlack(R"(
  - components: {UiRect: {anchor: BottomLeft, size: 300}, Image: {sprite: {radius: 40}}}
  - components: {UiRect: {anchor: BottomLeft, at: [400, 0], size: 100}, Image: {}, UiGroup: {alpha: 0.5}}
  - components:
      UiRect: {anchor: BottomLeft, at: [600, 0], size: 100}
      Image: {fillAmount: 0.25, fillFrom: Top, clipsChildren: true}
    children: [{components: {UiRect: {size: 500}, Image: {}}}]
)");
    const Bitmap picture = Screenshot();
    // The square loses its corners: (4 - 3.1416) * 40 * 40 is about 1373 pixels, leaving 88627.
    // The area ends at x = 350, short of the next shape at 400.
    EXPECT_NEAR(CountLit(picture, {{0, 0}, {350, 720}}), 300 * 300 - (4 - 3.1416) * 40 * 40, 20);
    EXPECT_NEAR(Red(picture, 450, 50), 128, 2);
    // The child is 500 wide, yet only the filled top quarter of its parent lets it through, not
    // the whole square.
    EXPECT_EQ(CountLit(picture, {{520, 0}, {700, 720}}), 100 * 25);
    EXPECT_EQ(Red(picture, 650, 90), 255);
}

TEST_F(CanvasDrawingTest, AShadeRunsFromTopToBottomAndPanelsCoverOnlyTheirClip) {
    BuildCanvas(R"(
  - components: {Image: {color: black}}
  - components: {Image: {shade: black}}
  - components: {UiRect: {size: 400}, Image: {color: black, fillAmount: 0.5, clipsChildren: true}}
    children: [{components: {UiRect: {size: 600}, Image: {color: black}}}]
)");
    const Bitmap picture = Screenshot();
    // The panel spans x from 440 to 840 and is filled halfway, to 639. Its larger black child must
    // stay within that, so 439 and 640 still show the shade.
    EXPECT_EQ(Red(picture, 639, 540), 0);
    for (const int x : {439, 640, 900}) {
        // The shade is white at the top and black at the bottom: 540 of 720 is three quarters of
        // 255, or 191. Likewise 600 gives 212, just above the panel's upper edge at 560.
        EXPECT_NEAR(Red(picture, x, 540), 191, 2) << x;
    }
    EXPECT_NEAR(Red(picture, 600, 600), 212, 2);
}

TEST_F(CanvasDrawingTest, TheCutoutShaderLeavesItsHoleClear) {
    const Object& canvas = BuildOverBlack("  - {name: Dim, components: {Image: {shader: Cutout}}}");
    // The shader takes fractions of the image, which fills the screen. The centre falls at (320,
    // 540) and the hole measures 128 by 144 pixels, with the tolerance below left for its soft
    // edge.
    canvas.FindChild("Dim")->Require<Image>().Material().parameters = {
        {"_CutoutCenter", {0.25f, 0.75f, 0, 0}},
        {"_CutoutSize", {0.1f, 0.2f, 0, 0}},
        {"_Softness", Vec4(0.01f)}};
    const Bitmap picture = Screenshot();
    EXPECT_EQ(Red(picture, 320, 540), 0);
    EXPECT_NEAR(1280 * 720 - CountLit(picture, {{0, 0}, {1280, 720}}), 128 * 144, 800);
}

TEST_F(CanvasDrawingTest, ALongTextShrinksIntoItsRectangle) {
    BuildOverBlack(
        "  - components: {UiRect: {size: [200, 50]}, Text: {size: 30, text: Посмотри рекламу и "
        "получи отмычку}}");
    const Bitmap picture = Screenshot();
    EXPECT_GT(CountLit(picture, {{540, 335}, {200, 50}}), 500);
    // The rectangle is centred, so it starts at (540, 335). Equal counts mean no lit pixel lies
    // outside it, and the bound above rules out a text that vanished.
    EXPECT_EQ(CountLit(picture, {{540, 335}, {200, 50}}), CountLit(picture, {{0, 0}, {1280, 720}}));
}

TEST_F(CanvasDrawingTest, TagsAreDroppedAndBrokenInputIsHarmless) {
    auto& text = *BuildOverBlack("  - components: {Text: {}}").FindInChildren<Text>();
    // Known tags disappear even when unpaired or naming an unknown sprite, while malformed ones
    // stay as plain text. In the last case the stray byte, the encoded surrogate and the cut-off
    // letter become one replacement character each.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Take<sprite "
         "name=\"weight\">\n<size=120%></voffset><i><color=#B84DFF>Epic</color></i></size>",
         "Take\nEpic"},
        {"</color></size></i>a<sprite name=\"nothing\">", "a"},
        {"1 < 2 <color=#12>x<size=%><", "1 < 2 <color=#12>x<size=%><"},
        {"<size=4000000000%>Ж", "Ж"},
        {"a\xFF\xED\xA0\x80\xD0", "a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [value, plain] : cases) {
        text.SetText(value);
        Screenshot();
        EXPECT_THAT(VisibleTexts(), testing::ElementsAre(plain));
    }
}

TEST_F(CanvasDrawingTest, TextStillShowsAfterTheMaskSheetHasFilledUp) {
    auto& text = *BuildOverBlack("  - components: {Text: {size: 100}}").FindInChildren<Text>();
    // Twenty sizes in turn, from 400 to 419 pixels, call for new large glyph masks in every round.
    // Only the right part of the screen is counted, so the glyphs at the end of the line must show
    // too.
    for (int percent = 400; percent < 420; ++percent) {
        text.SetText(fmt::format("<size={}%>WM@", percent));
        EXPECT_GT(CountLit(Screenshot(), {{850, 0}, {430, 720}}), 10000) << percent;
    }
}

}  // namespace
}  // namespace nightlark
