/*
 * Checks where rectangles end up on the screen, measured from the bottom left, for anchored
 * elements, columns and wrapped text. The canvas is built for 1280 by 720, and one test changes
 * the screen to see how it scales.
 */
#include "engine/canvas/text.h"
#include "support/ui_test.h"

namespace nightlark {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, RectanglesFollowTheirAnchorsOnEveryScreen) {
    const Object& canvas = BuildCanvas(R"(
  - {name: Corner, components: {UiRect: {anchor: TopRight, at: [-20, -10], size: [100, 40]}}}
  - {name: Strip, components: {UiRect: {anchor: BottomEdge, size: 50, margin: [30, 0, 10, 0]}}}
  - {name: Turned, scale: 2, rotation: [0, 0, 90], components: {UiRect: {size: [100, 40]}}}
)");
    const auto rect = [&](const char* name) { return ScreenRectOf(*canvas.FindChild(name)); };
    // 1280 - 20 - 100 = 1160 and 720 - 10 - 40 = 670.
    EXPECT_THAT(rect("Corner").min, IsNear(1160, 670));
    EXPECT_THAT(rect("Strip").min, IsNear(30, 0));
    EXPECT_THAT(rect("Strip").size, IsNear(1240, 50));
    // Doubled to 200 by 80, then laid on its side by the quarter turn.
    EXPECT_THAT(rect("Turned").size, IsNear(80, 200));

    device.screenSize = {2400, 1080};
    // The scale is 1080 / 720 = 1.5, not 2400 / 1280, so the corner is at 2400 - 120 * 1.5 = 2220.
    EXPECT_THAT(rect("Corner").min, IsNear(2220, 1005));
    device.screenSize = {480, 900};
    // The scale here is 0.5, although 480 / 1280 would be 0.375.
    EXPECT_THAT(rect("Corner").size, IsNear(50, 20));
}

TEST_F(UiLayoutTest, AColumnStacksItsActiveChildrenAndGrowsWithThem) {
    const Object& column = *BuildCanvas(R"(
  - components:
      UiRect: {anchor: TopLeft, pivot: TopLeft, size: 300}
      UiLayout: {direction: Column, align: Top, spacing: 10, padding: 20, stretchesChildren: true, fitsChildren: true}
    children:
      - {name: First, components: {UiRect: {size: 50}}}
      - {name: Second, components: {UiRect: {size: 50}, LayoutEntry: {preferredHeight: 80}}}
)")
                                .Children()
                                .front();
    // From the top at 720, padding takes 20, First 50 and spacing 10, so Second spans 640 to 560.
    // Its preferred height of 80 wins over its size of 50, and the column adds up to 180.
    EXPECT_THAT(ScreenRectOf(*column.FindChild("Second")).min, IsNear(20, 560));
    EXPECT_THAT(ScreenRectOf(column).size, IsNear(300, 180));

    column.FindChild("First")->SetActive(false);
    RunFrames();
    // An inactive child gives up its spacing as well as its height: 20 + 80 + 20 = 120.
    EXPECT_THAT(ScreenRectOf(*column.FindChild("Second")).Max(), IsNear(280, 700));
    EXPECT_THAT(ScreenRectOf(column).size, IsNear(300, 120));
}

TEST_F(UiLayoutTest, TextWrapsAtWordsAndLineBreaksAndMakesRoomForLargeParts) {
    auto& text =
        *BuildCanvas("  - components: {UiRect: {size: 150}, Text: {size: 20, fit: Height}}")
             .FindInChildren<Text>();
    // A line is 1.2 times the text size, so 24 here. An empty line between breaks counts in full,
    // a part at 150% raises its own line to 36, and an empty text has no lines.
    const std::vector<std::pair<std::string, float>> heights{{"Short", 24},
                                                             {"Посмотри рекламу", 48},
                                                             {"a\n\nb", 72},
                                                             {"a <size=150%>b</size>\nc", 60},
                                                             {"", 0}};
    for (const auto& [value, height] : heights) {
        text.SetText(value);
        EXPECT_NEAR(text.Require<UiRect>().Size().y, height, 0.01f) << value;
    }
}

}  // namespace
}  // namespace nightlark
