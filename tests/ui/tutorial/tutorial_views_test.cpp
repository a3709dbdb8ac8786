/*
 * Drives the tutorial's views without playing the game, by means of a service that jumps to any
 * step on command. Most tests build one view over a child named "It", send the service through a
 * fixed row of steps and compare the child's state with a string of marks. The overlay and trail
 * tests build more of a scene and check touches, material values, and what a camera at a given
 * place sees. The service is registered before a test builds its views, so they follow the steered
 * one.
 */
#include <set>

#include "core/services/service_locator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_area.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "support/ui_test.h"
#include "ui/kit/ui_group_extensions.h"
#include "ui/tutorial/highlight/tutorial_step_highlight_target.h"
#include "ui/tutorial/tutorial_service.h"
#include "ui/tutorial/views/first_launch_tutorial.h"

namespace nightlark {
namespace {

using enum TutorialStep;

/// A tutorial that goes wherever the test sends it.
class SteeredTutorial final : public ITutorialService {
public:
    void GoTo(TutorialStep step) {
        // Stored before the signal is raised, so a listener that asks for the current step gets
        // the new one. Steps may also go backwards, which `Timeline` makes use of.
        _step = step;
        StepChanged.Raise(step);
    }

    TutorialStep CurrentStep() const override { return _step; }
    bool IsCompleted() const override { return _step == Completed; }
    bool HasReported(TutorialEventType event) const override { return _events.contains(event); }
    void Initialize(PlayerProgress* /*progress*/) override {}
    void Report(TutorialEventType event) override {
        // Noted before the signal, so a listener already finds the event reported. A repeated
        // report leaves the set as it is but raises the signal again.
        _events.insert(event);
        EventReported.Raise(event);
    }

private:
    TutorialStep _step = Movement;
    std::set<TutorialEventType> _events;
};

class TutorialViewTest : public UiTest {
protected:
    void SetUp() override {
        ServiceLocator::Container().RegisterSingle<ITutorialService>(tutorial);
    }

    /// A view that drives a child named "It".
    Object& Driven(const std::string& view) {
        // Returns the child, not the view; the view is its parent. The collider is there for the
        // walls, which are read through it.
        return *Build("components: {" + view +
                      "}\nchildren: [{name: It, components: {BoxCollider: {size: 1}}}]")
                    .FindChild("It");
    }

    /// One mark for each of the first five steps, and one for the finished tutorial.
    std::string Timeline(const std::function<bool()>& isOn) {
        // The mark '#' means on, so "..#..." is on at TryOpenDoor alone. The tutorial is left at
        // `Completed`, and the next call begins by going back to Movement; views must therefore
        // follow a step backwards too.
        std::string marks;
        for (const auto step :
             {Movement, GoToChest, TryOpenDoor, Computer, BuyLockpick, Completed}) {
            tutorial.GoTo(step);
            marks += isOn() ? '#' : '.';
        }
        return marks;
    }

    SteeredTutorial tutorial;
};

TEST_F(TutorialViewTest, HintsPointersAndWallsFollowEveryMode) {
    // With TryOpenDoor as target, the third mark shows whether a mode includes its target:
    // ActiveBeforeStep does not, ActiveUntilStepCompleted does. ActiveFromStepToStep also includes
    // its end step, the fourth mark.
    for (const auto& [mode, expected] : {std::pair{"ActiveBeforeStep", "##...."},
                                         {"ActiveOnStep", "..#..."},
                                         {"ActiveFromStep", "..###."},
                                         {"ActiveUntilStepCompleted", "###..."},
                                         {"ActiveFromStepToStep", "..##.."}}) {
        // Every mode is given the end step, but only the last may heed it: ActiveFromStep stays on
        // at BuyLockpick, one step beyond.
        const std::string rule =
            fmt::format("activationMode: {}, targetStep: TryOpenDoor, endStep: Computer", mode);
        const Object& hint = Driven("TutorialWorldHint: {viewRoot: It, " + rule + "}");
        const Object& pointer = Driven("TutorialUiPointer: {pointerRoot: It, " + rule + "}");
        const Object& wall = Driven("TutorialWallsGroup: {" + rule + "}");
        EXPECT_EQ(Timeline([&] { return hint.IsActive(); }), expected) << mode;
        EXPECT_EQ(Timeline([&] { return pointer.IsActive(); }), expected) << mode;
        // A wall is judged by its collider, while the hint and the pointer are judged by whether
        // their root is active.
        EXPECT_EQ(Timeline([&] { return wall.Require<Collider>().IsEnabled(); }), expected) << mode;
    }
}

TEST_F(TutorialViewTest, CompletionFlagsDecideWhatStaysAfterTheTutorial) {
    // The last mark is the point here. The first view is on again after the tutorial by default,
    // and the flags of the other two turn that off or on. The second names no mode and behaves as
    // if it were active from its step on.
    for (const auto& [view, expected] :
         {std::pair{"TutorialStepObjectVisibility: {targetObject: It, targetStep: GoToChest, "
                    "activationMode: ActiveOnStep}",
                    ".#...#"},
          {"TutorialStepObjectVisibility: {targetObject: It, targetStep: Computer, "
           "keepVisibleAfterTutorialCompleted: false}",
           "...##."},
          {"TutorialWorldHint: {viewRoot: It, targetStep: Computer, activationMode: "
           "ActiveFromStep, hideWhenTutorialCompleted: false}",
           "...###"}}) {
        const Object& object = Driven(view);
        EXPECT_EQ(Timeline([&] { return object.IsActive(); }), expected) << view;
    }
}

TEST_F(TutorialViewTest, AnEventHintIsGoneOnceItsEventWasReported) {
    const Object& hint = Driven(
        "TutorialEventHintView: {viewRoot: It, visibleOnStep: Movement, hideOnEvent: "
        "CameraRotated}");
    // Another event must leave the hint alone. The step stays the same throughout, so only the
    // awaited event can hide it.
    tutorial.Report(TutorialEventType::MovementUsed);
    EXPECT_TRUE(hint.IsActive());
    tutorial.Report(TutorialEventType::CameraRotated);
    EXPECT_FALSE(hint.IsActive());
}

TEST_F(TutorialViewTest, ABlockerGivesItsScrollAreaBack) {
    Object& list = Build(
        "template: UI/Kit/List\ncomponents: {TutorialScrollAreaBlocker: {scrollArea: View, "
        "targetStep: GoToChest}}");
    const auto& area = *list.FindInChildren<ScrollArea>();
    // Only the second mark, GoToChest, may be off. Testing the horizontal direction as well
    // catches a blocker that gives back more than the list had.
    EXPECT_EQ(Timeline([&] { return area.Vertical() && !area.Horizontal(); }), "#.####");
    tutorial.GoTo(GoToChest);
    // Switched off while it is still blocking, when no further step change can undo the block. The
    // area must get its scrolling and its inertia back all the same.
    list.SetActive(false);
    EXPECT_TRUE(area.Vertical() && area.Inertia());
}

TEST_F(TutorialViewTest, TheOverlayLetsTouchesThroughOnlyAroundAnAvailableMarker) {
    const Object& canvas = BuildCanvas(R"(
  - {name: Beneath, components: {Image: {}, Button: {}}}
  - name: Window
    components: {UiGroup: {}}
    children:
      - components:
          UiRect: {anchor: BottomLeft, at: [200, 300], size: [100, 40]}
          TutorialStepHighlightTarget: {step: GoToChest}
  - {name: Dim, components: {Image: {}}}
  - components: {TutorialCutoutOverlay: {overlayImage: Dim}, TutorialHighlightController: {cutoutOverlay: .}}
)");
    // The button beneath fills the canvas, so a point where no control is found is one that the
    // overlay has covered.
    const auto isBlocked = [](float x, float y) { return ControlAt({x, y}) == nullptr; };
    EXPECT_FALSE(isBlocked(900, 600));

    tutorial.GoTo(GoToChest);
    // The marker covers 200 to 300 across and 300 to 340 up, and the opening adds 20 on each side:
    // 180 to 320 and 280 to 360. The lower corner is still inside, while the points at 320 and at
    // 360 are already outside.
    EXPECT_FALSE(isBlocked(180, 280));
    EXPECT_TRUE(isBlocked(320, 300));
    EXPECT_TRUE(isBlocked(200, 360));
    const ImageMaterial& material = canvas.FindChild("Dim")->Require<Image>().Material();
    // The shader gets fractions of the 1280 by 720 screen. The centre is 200 + 100 / 2 = 250 and
    // 300 + 40 / 2 = 320; the size is 100 + 2 * 20 = 140 and 40 + 2 * 20 = 80.
    EXPECT_THAT(material.Parameter("_CutoutCenter"), IsNear(250.0f / 1280, 320.0f / 720));
    EXPECT_THAT(material.Parameter("_CutoutSize"), IsNear(140.0f / 1280, 80.0f / 720));

    auto& window = *canvas.FindInChildren<UiGroup>();
    // A marker in an inactive group is not available. The overlay must then open everywhere, or
    // the player could touch nothing at all.
    UiGroupExtensions::Deactivate(window);
    RunFrames();
    EXPECT_FALSE(isBlocked(900, 600));
    UiGroupExtensions::Activate(window);
    RunFrames();
    EXPECT_TRUE(isBlocked(900, 600));
    // Switching off the marker itself has to have the same effect as hiding its window.
    canvas.FindInChildren<TutorialStepHighlightTarget>()->DisableHighlight();
    RunFrames();
    EXPECT_FALSE(isBlocked(900, 600));
}

class GuideTrailTest : public TutorialViewTest {
protected:
    /// A hint on the floor at the origin, whose pointer hangs at `bob` over the thing it shows.
    Object& BuildHint(Vec3 bob, float pointerScale = 1) {
        // Returns the view inside the hint, so the hint itself is its parent. The doubled braces
        // are how the formatter writes single ones.
        return *Build(fmt::format(
                          "template: Tutorial/Hint\ncomponents: {{TutorialWorldHint: {{targetStep: "
                          "Movement}}}}\noverrides: {{View/Bob: {{position: [{}, {}, {}]}}, "
                          "View/Bob/Pointer: {{scale: {}}}}}",
                          bob.x, bob.y, bob.z, pointerScale))
                    .FindChild("View");
    }

    Camera& Eye() { return Build("components: {Camera: {}}").Require<Camera>(); }

    static void Look(Camera& eye, Vec3 from, Vec3 at) {
        // `from` and `at` must differ, since a direction of zero length gives no rotation.
        eye.Owner().SetPosition(from);
        eye.Owner().SetRotation(LookRotation(at - from));
    }
};

TEST_F(GuideTrailTest, TheTurnArrowShowsOnlyWhileTheGoalIsOutOfView) {
    const Object& view = BuildHint({4, 1.3f, 0});
    const Object& arrow = *view.FindChild("Screen/Turn");
    Camera& eye = Eye();
    // Over the thing itself, while the trail's end on the floor is off to the side.
    Look(eye, {4, 1.6f, -3}, {4, 1.3f, 0});
    RunFrames(2);
    EXPECT_FALSE(arrow.IsActive());

    // Turned right round, so both the thing and the trail's end are behind the camera.
    Look(eye, {4, 1.6f, -3}, {4, 1.6f, -6});
    RunFrames(2);
    EXPECT_TRUE(arrow.IsActive());

    // Now the trail's end at the origin is ahead and the thing is off to the side. One of the two
    // in view is enough to hide the arrow.
    Look(eye, {4, 1.6f, -3}, {0, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(arrow.IsActive());

    // A wall hides the thing and the trail's end, which is then out of view though ahead.
    Build("static: true\ncomponents: {BoxCollider: {center: [2, 1.5, -1.5], size: [10, 3, 0.2]}}");
    // The box spans -3 to 7 across and 0 to 3 in height at a depth of -1.5, between the eye at -3
    // and both goals at 0. The look is the same as in the first case, so the wall alone changes
    // the result.
    Look(eye, {4, 1.6f, -3}, {4, 1.3f, 0});
    RunFrames(2);
    EXPECT_TRUE(arrow.IsActive());
}

TEST_F(GuideTrailTest, ThePointerKeepsItsOwnScaleAndShrinksOnlyToFitTheView) {
    for (const float scale : {0.5f, 2.0f}) {
        const Object& view = BuildHint({0, 1.3f, 0}, scale);
        const Object& pointer = *view.FindChild("Bob/Pointer");
        Camera& eye = Eye();
        // From 14 m the view is about 16 m high and 12 % of it is over 1.9 m. Even the arrow of
        // scale 2, which is 0.8 m long, fits and must keep its scale.
        Look(eye, {0, 1.6f, -14}, {0, 1.3f, 0});
        RunFrames(2);
        EXPECT_FLOAT_EQ(pointer.LocalScale().x, scale);

        // From 3 m the limit is roughly 0.4 m. At a scale of 0.5 the arrow is 0.2 m long and stays
        // as it is; at 2 it has to shrink to the limit.
        Look(eye, {0, 1.6f, -3}, {0, 1.3f, 0});
        RunFrames(10);
        const Bounds bounds = pointer.Require<ModelRenderer>().WorldBounds();
        const float viewHeight =
            2 * bounds.DistanceTo(eye.Owner().Position()) * std::tan(glm::radians(30.0f));
        // The arrow is 0.4 m long at a scale of 1, and takes at most 12 % of the view's height.
        EXPECT_NEAR(bounds.Size().y / viewHeight, std::min(0.12f, 0.4f * scale / viewHeight),
                    0.002f)
            << scale;
        // Both go, so that the next round does not run with two hints and two cameras.
        Destroy(*view.Parent());
        Destroy(eye.Owner());
    }
}

TEST_F(TutorialViewTest, TheFirstLaunchHintStaysAwayOnceCompleted) {
    const std::string view = "FirstLaunchTutorial: {fingerForTouchzone: It}";
    const Object& first = Driven(view);
    RunFrames();
    EXPECT_TRUE(first.IsActive());
    // The view sits on the parent of the child that `Driven` returned. A second view is built
    // after the restart, so the completion must be kept somewhere other than in the first one.
    first.Parent()->Require<FirstLaunchTutorial>().CompleteJoystickStep();

    Restart();
    const Object& second = Driven(view);
    RunFrames();
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
}  // namespace nightlark
