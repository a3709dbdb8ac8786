/*
 * Drives touch input through a canvas of two controls and checks what reaches them. Pad is a plain
 * control; Row sits inside a scroll area that may take its drag away. PointerLog writes each
 * callback down as text, so a test can compare the whole sequence, including calls that must not
 * come. Tests post finger events at screen points, let frames run, and then read the logs, the
 * scroll offset or the hit test.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/ui_group.h"
#include "support/ui_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerLog final : public Component, public IPointerHandler {
public:
    std::vector<std::string> calls;

    void OnPointerDown(const PointerEvent& /*event*/) override { calls.emplace_back("down"); }
    void OnDrag(const PointerEvent& event) override {
        calls.push_back(fmt::format("drag {} {}", event.delta.x, event.delta.y));
    }
    void OnPointerUp(const PointerEvent& /*event*/) override { calls.emplace_back("up"); }
    void OnPointerCancel() override { calls.emplace_back("cancel"); }
};

class PointerTest : public UiTest {
protected:
    void SetUp() override {
        registry.AddComponents<PointerLog>();
        // On screen Pad covers 0 to 200 on both axes. List covers x 600 to 800 and y 100 to 400,
        // and its content is 1000 high, so it can scroll by 1000 - 300 = 700.
        canvas = &BuildCanvas(R"(
  - name: Pad
    components: {UiRect: {anchor: BottomLeft, size: 200}, Image: {}, PointerLog: {}, UiGroup: {}}
  - name: List
    components:
      UiRect: {anchor: BottomLeft, at: [600, 100], size: [200, 300]}
      Image: {}
      ScrollArea: {content: Rows, vertical: true}
    children:
      - name: Rows
        components: {UiRect: {anchor: TopEdge, pivot: Top, size: 1000}}
        children:
          - name: Row
            components: {UiRect: {anchor: TopEdge, at: [0, -200], size: 200}, Image: {}, PointerLog: {}}
)");
    }

    Object& At(std::string_view path) const { return *canvas->FindChild(path); }
    std::vector<std::string>& Pad() const { return At("Pad").Find<PointerLog>()->calls; }
    std::vector<std::string>& Row() const { return At("List/Rows/Row").Find<PointerLog>()->calls; }
    // The top of the content starts level with the top of List at y = 100 + 300 = 400, so its
    // height above that is the distance scrolled.
    float Scrolled() const { return ScreenRectOf(At("List/Rows")).Max().y - 400; }

    Ref<Object> canvas;
};

TEST_F(PointerTest, EachFingerKeepsItsControlAndMotionIsSummedPerFrame) {
    Press({100, 100}, 1);
    Press({700, 150}, 2);
    // Finger 3 lands on Pad while finger 1 holds it. The log below has one "down" and one "up", so
    // the second finger neither presses the control again nor releases it early.
    Press({50, 50}, 3);
    // Posted without running a frame, so this move and the next fall together: 10 + 790 across and
    // 0 + 30 up arrive as a single "drag 800 30".
    device.Post(PointerChange{1, PointerPhase::Move, {110, 100}});
    MoveTo({900, 130}, 1);
    Release({700, 150}, 2);
    Release({50, 50}, 3);
    Release({900, 130}, 1);

    EXPECT_THAT(Pad(), ElementsAre("down", "drag 800 30", "up"));
    EXPECT_THAT(Row(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, ACancelledPressNeverEndsInARelease) {
    auto& group = At("Pad").Require<UiGroup>();
    const std::vector<std::function<void()>> causes{
        [] { CancelHeldPresses(); },
        [&] {
            device.Post(PointerChange{0, PointerPhase::Cancel, {100, 100}});
        },
        [&] { group.SetInteractable(false); },
        [&] { At("Pad").SetActive(false); },
    };
    for (const auto& cause : causes) {
        Pad().clear();
        Press({100, 100});
        cause();
        RunFrames();
        // Undoes whichever cause ran before the finger lifts. Pad could take events again by then,
        // yet the old press must stay dead and give no "up".
        group.SetInteractable(true);
        At("Pad").SetActive(true);
        Release({120, 100});
        EXPECT_THAT(Pad(), ElementsAre("down", "cancel"));
    }
}

TEST_F(PointerTest, AFingerThatComesDownInTheQuietTimeReachesNothingUntilItIsLifted) {
    // With game time standing still, the closing tap can only get through if the quiet time is not
    // counted in scaled time.
    Time::SetScale(0);
    CancelHeldPresses(0.3f);
    Press({100, 100});
    Run(0.5s);
    Release({100, 100});
    EXPECT_THAT(Pad(), IsEmpty());

    Tap(At("Pad"));
    EXPECT_THAT(Pad(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, AScrollAreaTakesTheDragThenCoastsAndSettlesWithinItsEnds) {
    Press({700, 150});
    // Four moves of 30 carry the finger from 150 to 270. The content follows by the full 120, and
    // Row gets a "cancel" in place of any drag.
    for (float y = 180; y <= 270; y += 30) {
        MoveTo({700, y});
    }
    EXPECT_FLOAT_EQ(Scrolled(), 120);
    Release({700, 270});
    Run(2s);
    EXPECT_THAT(Row(), ElementsAre("down", "cancel"));
    EXPECT_GT(Scrolled(), 250);

    Press({700, 150});
    // Pulls far past the end; after the release the content must come back to exactly 700, its
    // furthest offset.
    MoveTo({700, 5000});
    Release({700, 5000});
    Run(2s);
    EXPECT_FLOAT_EQ(Scrolled(), 700);
}

TEST_F(PointerTest, AFrozenScrollAreaLeavesThePressAlone) {
    At("List").Require<ScrollArea>().SetVertical(false);
    Press({700, 150});
    // No move was posted, so the "drag 0 40" comes from the release itself: the last motion is
    // delivered before the "up".
    Release({700, 190});
    EXPECT_THAT(Row(), ElementsAre("down", "drag 0 40", "up"));
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(PointerTest, TheHitTestFollowsClipsOrderGroupsAndCustomTests) {
    EXPECT_EQ(ControlAt({700, 50}), nullptr) << "the row is clipped away here";

    // The cover is drawn above and fully transparent, but still catches touches. It has no pointer
    // handler, so HitTest finds it while ControlAt answers null instead of looking through to Pad.
    Object& cover = Build(
        "components: {Canvas: {order: 1}, UiGroup: {alpha: 0}, Image: {catchesTouches: true}}");
    BuildCanvas("  - components: {Image: {}, PointerLog: {}}").SetActive(false);
    EXPECT_EQ(HitTest({100, 100}), &cover);
    EXPECT_EQ(ControlAt({100, 100}), nullptr);

    // The custom test makes the cover solid only right of x = 150: a touch at 100 falls through to
    // Pad, one at 160 is still blocked.
    cover.Require<Image>().SetHitTest([](Vec2 point) { return point.x > 150; });
    EXPECT_EQ(ControlAt({100, 100}), &At("Pad"));
    EXPECT_EQ(ControlAt({160, 100}), nullptr);

    cover.Require<UiGroup>().SetBlocksTouches(false);
    EXPECT_EQ(ControlAt({160, 100}), &At("Pad"));
}

TEST_F(PointerTest, AStandardControlClicksOnlyWhenReleasedOnItself) {
    auto& toggle = At("Pad").Add<Toggle>();
    RunFrames();
    Press({100, 100});
    Release({400, 100});
    EXPECT_FALSE(toggle.IsOn());
    Tap(At("Pad"));
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetInteractable(false);
    // A working toggle would switch off on this second tap, so staying on shows that the tap was
    // ignored.
    Tap(At("Pad"));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(PointerTest, AClickMayDestroyTheWholeCanvas) {
    At("Pad").Add<Button>().Clicked.SubscribeForever([&] { Destroy(*canvas); });
    RunFrames();
    // Finger 1 still holds Row when the click destroys the canvas, so its later release has to
    // cope with a control that is gone.
    Press({700, 150}, 1);
    Tap(At("Pad"));
    Release({700, 300}, 1);
    EXPECT_THAT(VisibleControls(), IsEmpty());
}

}  // namespace
}  // namespace nightlark
