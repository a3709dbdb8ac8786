/*
 * Lets looping interface effects run for set times and compares position, scale, rotation or
 * opacity with the values expected at those moments. Objects are built from one-line component
 * lists, and the clock moves only through `Run`, so successive checks in a test add up along one
 * timeline.
 */
#include "engine/canvas/ui_group.h"
#include "engine/tween/tween.h"
#include "support/ui_test.h"
#include "ui/effects/pulse_effect.h"
#include "ui/effects/ui_group_blink_animation.h"

namespace nightlark {
namespace {

class LoopingEffectTest : public UiTest {
protected:
    Object& With(const std::string& component) {
        return Build("components: {UiRect: {size: 10}, UiGroup: {}, " + component + "}");
    }
    static Vec2 Place(const Object& object) { return object.Require<UiRect>().AnchoredPosition(); }
};

TEST_F(LoopingEffectTest, MoversGoOutAndComeBack) {
    const Object& arc = With("UIArcMove: {duration: 1}");
    const Object& finger = With("FingerPointerAnimation: {moveAxis: Left, duration: 1}");
    Object& mover = With("AxisPingPongMover: {axis: Z, distance: 2}");
    // Turned a quarter about Y, the object's own Z axis points along the world's X. The distance
    // of 2 therefore shows in `Position().x`, which proves that the mover follows its local axis.
    mover.SetRotation(FromEuler({0, 90, 0}));

    Run(0.5s);
    // Halfway through its 1 s the arc is at its top; the ends at x = 200 and x = -200 follow at 1
    // s and 2 s.
    EXPECT_NEAR(Place(arc).y, 80, 1);
    Run(0.5s);
    EXPECT_NEAR(Place(arc).x, 200, 8);
    EXPECT_NEAR(Place(finger).x, -50, 0.5f);
    EXPECT_NEAR(mover.Position().x, 2, 0.01f);
    Run(1s);
    EXPECT_NEAR(Place(arc).x, -200, 8);
    EXPECT_NEAR(Place(finger).x, 0, 0.5f);
    EXPECT_NEAR(mover.Position().x, 0, 0.01f);
}

TEST_F(LoopingEffectTest, ADriftAndAPulseLeaveNoTraceWhenDisabled) {
    Object& object = With("FloatingUIPattern: {}, PulseEffect: {playAtCreation: true}");
    // The pulse already plays from creation. Starting it again must not add to it: the peak stays
    // at 1.2.
    object.Require<PulseEffect>().StartPulse();
    Run(0.5s);
    EXPECT_GT(Place(object).x, 0);
    EXPECT_NEAR(object.LocalScale().x, 1.2f, 0.01f);
    object.SetActive(false);
    // Time goes on after the switch-off, so a tween left running would move the object away from
    // its rest again.
    Run(0.3s);
    EXPECT_THAT(Place(object), IsNear(0, 0));
    EXPECT_EQ(object.LocalScale().x, 1);
}

TEST_F(LoopingEffectTest, ASpinGoesOnWhilePausedAndEndsWithItsObject) {
    // With game time stopped, only an effect that runs on unscaled time can turn. About 90 degrees
    // in 5 s is 18 degrees a second.
    Time::SetScale(0);
    Object& spinning = With("RotationEffect: {axis: Y}");
    const Object& still = With("RotationEffect: {axis: Y, rotationSpeed: 0}");
    Run(5s);
    EXPECT_NEAR(ToEuler(spinning.Rotation()).y, 90, 2);
    EXPECT_EQ(still.Rotation(), Quat());

    // The spin is a tween of its object, and tweens die with their target.
    KillTweens(spinning);
    const Quat stopped = spinning.Rotation();
    Run(1s);
    EXPECT_EQ(spinning.Rotation(), stopped);
}

TEST_F(LoopingEffectTest, ABlinkDipsTwiceAndASpeedOfZeroNotAtAll) {
    const Object& blinking = With("UiGroupBlinkAnimation: {}");
    const Object& flashing = With("UiGroupBlinkAnimation: {blinkSpeed: 0}");
    blinking.Require<UiGroupBlinkAnimation>().StartAnimation();
    flashing.Require<UiGroupBlinkAnimation>().StartAnimation();
    // At 0.7 s the normal blink is about half faded, while the one with a speed of 0 has already
    // ended at 0. The normal one gets there by 1.05 s.
    Run(0.7s);
    EXPECT_NEAR(blinking.Require<UiGroup>().Alpha(), 0.5f, 0.1f);
    EXPECT_EQ(flashing.Require<UiGroup>().Alpha(), 0);
    Run(0.35s);
    EXPECT_EQ(blinking.Require<UiGroup>().Alpha(), 0);
}

}  // namespace
}  // namespace nightlark
