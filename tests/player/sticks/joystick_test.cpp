/*
 * Presses and drags simulated fingers on sticks of several types and checks the direction they
 * report and where their ring goes. The sticks are built from one template with the ring's centre
 * at a known place, so expected directions follow from the finger's distance to it divided by the
 * radius of 100.
 */
#include "player/sticks/joystick.h"

#include "support/ui_test.h"

namespace nightlark {
namespace {

class JoystickTest : public UiTest {
protected:
    /// A stick over the whole screen whose ring, of radius 100, rests at `home`.
    Joystick& BuildStick(const std::string& type, const std::string& keys = "") {
        // The text passes through fmt, so literal braces are doubled and the single pairs take the
        // type and the extra keys.
        Object& canvas = BuildCanvas(fmt::format(R"(
  - components: {{Image: {{}}, {}: {{background: Ring, handle: Ring/Knob, {}}}}}
    children:
      - name: Ring
        components: {{UiRect: {{anchor: BottomLeft, at: 100, size: 200}}}}
        children: [{{name: Knob, components: {{UiRect: {{size: 50}}}}}}]
)",
                                                 type, keys));
        auto& stick = *canvas.FindInChildren<Joystick>();
        ring = stick.Owner().FindChild("Ring");
        return stick;
    }

    Vec2 RingCenter() const { return ScreenRectOf(*ring).Center(); }

    const Vec2 home{200, 200};
    Ref<Object> ring;
};

TEST_F(JoystickTest, TurnsTheFingersPlaceIntoADirection) {
    struct Case {
        const char* keys;
        Vec2 finger;
        Vec2 direction;
    };
    // Inside the ring the offset is divided by 100; beyond it only the direction counts, so (300,
    // 400) becomes (0.6, 0.8). A dead zone counts by its size, includes its edge and does not
    // rescale what lies outside: 20 gives 0, 21 gives 0.21. Snapping yields whole steps, and with
    // both axes snapped a nearly upright pull loses its x.
    for (const auto& [keys, finger, direction] : std::vector<Case>{
             {"", {30, -40}, {0.3f, -0.4f}},
             {"", {300, 400}, {0.6f, 0.8f}},
             {"deadZone: -0.2", {20, 0}, {0, 0}},
             {"deadZone: 0.2", {21, 0}, {0.21f, 0}},
             {"axisOptions: Horizontal, snapX: true", {-10, 80}, {-1, 0}},
             {"snapX: true, snapY: true", {50, 50}, {1, 1}},
             {"snapX: true, snapY: true", {10, 90}, {0, 1}},
         }) {
        const Joystick& stick = BuildStick("FixedJoystick", keys);
        Press(home + finger);
        EXPECT_THAT(stick.Direction(), IsNear(direction.x, direction.y)) << keys;
        Release(home + finger);
        EXPECT_THAT(stick.Direction(), IsNear(0, 0));
    }
}

TEST_F(JoystickTest, AFloatingStickComesToTheFingerAndGoesHomeWhenCancelled) {
    const Joystick& stick = BuildStick("FloatingJoystick");
    Press({500, 400});
    MoveTo({500, 450});
    EXPECT_THAT(stick.Direction(), IsNear(0, 0.5f));
    CancelHeldPresses();
    // The press is gone, so this movement must not wake the stick again.
    MoveTo({500, 480});
    EXPECT_THAT(stick.Direction(), IsNear(0, 0));
    EXPECT_THAT(RingCenter(), IsNear(home.x, home.y));
}

TEST_F(JoystickTest, ADynamicStickShowsUnderTheFingerAndFollowsIt) {
    BuildStick("DynamicJoystick");
    EXPECT_FALSE(ring->IsActive());
    Press({500, 400});
    // The finger is 250 to the right of the press. The ring trails it by its radius, so its centre
    // stops at 650.
    MoveTo({750, 400});
    EXPECT_TRUE(ring->IsActive());
    EXPECT_THAT(RingCenter(), IsNear(650, 400));
}

TEST_F(JoystickTest, ASwipeLastsOneFrameAndOutlivesTheOtherThumb) {
    const Joystick& stick = BuildStick("VariableJoystick", "joystickType: Swipe");
    // Gives the first finger a button of its own to hold in the corner.
    BuildCanvas("  - components: {UiRect: {anchor: BottomLeft, size: 50}, Image: {}, Button: {}}");
    Press({10, 10}, 0);
    Press({500, 400}, 1);
    Release({10, 10}, 0);
    // A tenth of the screen's diagonal makes half a full swipe.
    MoveTo({500 + glm::length(device.screenSize) / 10, 400}, 1);
    EXPECT_THAT(stick.Direction(), IsNear(0.5f, 0));
    // The finger rests during this frame, so the swipe is over although the press goes on.
    RunFrames();
    EXPECT_THAT(stick.Direction(), IsNear(0, 0));
    EXPECT_TRUE(stick.IsPointerDown());
}

}  // namespace
}  // namespace nightlark
