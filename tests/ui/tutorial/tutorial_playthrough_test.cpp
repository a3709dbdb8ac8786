/*
 * Plays the whole tutorial through scripted moves and checks what holds along the way: the
 * reported events, the save, the pointers, the walls and the windows. `PlayUpTo` is the engine of
 * these tests; it performs the move for the current step and waits for the service to advance, and
 * `Finish` takes it to the end and checks the saved result. Tests therefore stop at a step,
 * disturb the game there, and then finish to show that the tutorial can still be completed.
 */
#include <map>

#include "core/services/service_locator.h"
#include "driver/search.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"
#include "gameplay/inventory/player_inventory.h"
#include "gameplay/items/pickable_item.h"
#include "player/health/player_health.h"
#include "script/tutorial_moves.h"
#include "support/played_test.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

using enum TutorialStep;

class TutorialPlaythroughTest : public PlayedTest {
protected:
    void SetUp() override { AwaitHub(); }

    static TutorialStep Step() {
        return ServiceLocator::Container().Single<ITutorialService>()->CurrentStep();
    }

    void AwaitHub() { Play("await control MoveStick"); }

    /// Restarts, and makes up for what a restart takes away.
    void Restart() {
        session.Restart();
        AwaitHub();
        // The step survives a restart but the opened shop does not, so the move of the earlier
        // Computer step is played again.
        if (Step() == BuyLockpick) {
            Play(playtest::TutorialMove(Computer));
        } else if (Step() == PickItem && !FindInScene<PickableItem>()) {
            // No item lies in the scene, so the chest has to be opened once more before anything
            // can be picked up.
            Play(playtest::TutorialMove(OpenChest));
        } else if (Step() == PickItem && FindInScene<PlayerInventory>()->HasHandItem()) {
            // The item came back in the hand while the step still waits for a pick-up. Dropping it
            // makes that possible again.
            Play("tap Drop");
        }
    }

    // Stops at the first step that is not before `goal`, and does nothing if that is already
    // reached. Steps are compared by their order in the enum, so one move may complete several of
    // them.
    void PlayUpTo(TutorialStep goal) {
        while (Step() < goal) {
            const TutorialStep step = Step();
            SCOPED_TRACE(EnumName(step));
            Play(playtest::TutorialMove(step));
            if (!session.RunUntil([&] { return Step() > step; }, 10)) {
                // Thrown rather than recorded as an expectation, since the loop would otherwise
                // repeat the same move forever.
                throw playtest::Failure("the tutorial is stuck at {}", EnumName(step));
            }
        }
    }

    void Finish() {
        PlayUpTo(Completed);
        Play("await scene Cottage \n expect saved Tutorial.IsCompleted = true");
    }
};

TEST_F(TutorialPlaythroughTest, ReportsEveryStepInOrderAndLeavesNothingBehind) {
    Finish();
    // The trailing space is intended: names and steps are joined with a space below, and this
    // event has no step.
    std::vector<std::string> expected{"tutorial_started "};
    // Relies on the steps being numbered from 0 without gaps, with `Completed` last. That one is
    // excluded because it is a state and not a step to be played.
    for (int number = 0; number < static_cast<int>(Completed); ++number) {
        const auto step = static_cast<TutorialStep>(number);
        expected.push_back(fmt::format("tutorial_step_started {}", EnumName(step)));
        expected.push_back(fmt::format("tutorial_step_completed {}", EnumName(step)));
    }
    expected.emplace_back("tutorial_completed ");
    std::vector<std::string> reported;
    for (const auto& [name, parameters] : session.events) {
        if (name.starts_with("tutorial_")) {
            // Parameters that cannot be parsed become an empty value, so such an event is compared
            // without a step instead of stopping the test.
            const Json values = Json::Parse(parameters).value_or(Json());
            reported.push_back(name + " " +
                               (values.Find("step") ? *values.Find("step")->AsText() : ""));
        }
    }
    EXPECT_EQ(reported, expected);

    // A later run reads as the first step again, with the tutorial completed.
    session.Restart();
    Play(R"(
        await control Tools
        expect no object Chest
        expect no object Tape
        expect no object GuideTrail
        expect no text "Drag to walk"
        walk 0,0,-2)");
}

TEST_F(TutorialPlaythroughTest, TheSameSwipeEndsTheFirstStepAtEveryFrameStep) {
    for (const float step : FrameSteps) {
        SCOPED_TRACE(step);
        // The round before has moved past the first step, so each frame step starts from an empty
        // save.
        session.ReplaceSave("{}");
        AwaitHub();
        SetFrameStep(step);
        // The stick is used properly but the look moves by only 0.02, which must not count. The
        // swipe of 0.1 further down must end the step within a second.
        Play("drag MoveStick 0 0.1 \n drag LookStick -0.02 0 0.6 \n wait 0.5");
        EXPECT_EQ(Step(), Movement) << "a finger that drifts has not looked around";

        Play("drag LookStick -0.1 0 0.6");
        EXPECT_TRUE(session.RunUntil([] { return Step() > Movement; }, 1));
        // Puts the usual frame step back, so that the next round loads the hub with it.
        SetFrameStep(1 / 60.0f);
    }
}

bool IsFlying(const Object& object) {
    // An object without a body cannot fly. The small threshold lets a body that still trembles
    // slightly count as resting.
    const auto* body = object.FindInParents<PhysicsBody>();
    return body && glm::length(body->Velocity()) > 0.05f;
}

// A pointer that filled the view would hide the very thing that the player is walking up to, and
// one that touched it would seem to stand on it.
TEST_F(TutorialPlaythroughTest, EveryPointerOverAGoalStaysSmallAndClearOfIt) {
    float largest = 0;
    std::map<std::string, float> clearances;  // metres from its tip down to what it points at
    const Layer hands = Layer::Named("Hands");
    // Measures at the end of every frame while `Finish` plays below. It keeps only the extremes:
    // the largest share of the view and the smallest gap for each hint.
    const Subscription watching = session.FrameEnded.Subscribe([&] {
        const Camera* camera = Camera::Main();
        for (const Object* pointer : playtest::ObjectsNamed("Bob/Pointer")) {
            const auto* model = pointer->Find<ModelRenderer>();
            if (!camera || !model || !model->IsEnabled()) {
                continue;
            }
            const Bounds bounds = model->WorldBounds();
            const Vec3 middle = camera->WorldToScreenPoint(bounds.Center());
            const Vec2 screen = playtest::Options().screenSize;
            // Only a pointer in front of the camera with its middle on the screen counts for size.
            // Clamping leaves a point unchanged exactly when it lies inside.
            if (!bounds.IsEmpty() && middle.z > 0 &&
                Vec2(middle) == glm::clamp(Vec2(middle), Vec2(), screen)) {
                // Height in metres that the view covers at the pointer's depth. With a field of
                // view of 60 degrees and a depth of 3 m it is about 3.46 m, so an arrow 0.4 m tall
                // takes up about 0.12 of it.
                const float view = 2 * middle.z * std::tan(glm::radians(camera->FieldOfView() / 2));
                largest = std::max(largest, bounds.Size().y / view);
            }
            // The arrow points down at its origin. What lies under the tip is what it points at;
            // a room or a door frame that merely holds the tip reaches far above it, and loot that
            // flies out of a chest past it has not come to rest yet.
            const Vec3 tip = pointer->Position();
            // Three levels up from the pointer is the hint itself. Its name keys the result, and
            // its own models are left out of the search; a change to that nesting breaks both.
            const Object& hint = *pointer->Parent()->Parent()->Parent();
            // Starts at 1 m, which stands when nothing is found below. Later frames get the
            // existing entry back, so the minimum is kept over the whole run.
            float& gap = clearances.try_emplace(hint.Name(), 1.0f).first->second;
            for (const ModelRenderer* other : FindAllInScene<ModelRenderer>()) {
                const Object& owner = other->Owner();
                const Bounds below = other->WorldBounds();
                // The point of the model's floor plan nearest to the tip. It equals the tip when
                // that is above the box; a tip 0.05 m beside the edge still counts, one 0.2 m away
                // does not.
                const Vec2 footprint =
                    glm::clamp(Vec2(tip.x, tip.z), Vec2(below.min.x, below.min.z),
                               Vec2(below.max.x, below.max.z));
                // Tops up to 0.05 m above the tip are let in, so a pointer that sinks into its
                // goal is caught: a tip at 1.30 over a top at 1.34 gives a gap of -0.04. The hands
                // and the player are skipped because they merely pass beneath.
                if (other->IsEnabled() && !owner.IsUnder(hint) && owner.Layer() != hands &&
                    !owner.FindInParents<PlayerHealth>() && !IsFlying(owner) &&
                    glm::distance(footprint, Vec2(tip.x, tip.z)) < 0.1f &&
                    below.max.y < tip.y + 0.05f) {
                    gap = std::min(gap, tip.y - below.max.y);
                }
            }
        }
    });
    Finish();
    // The lower limit shows that some pointer was really measured. Without one `largest` would
    // stay 0 and the map could be empty, and both other checks would pass.
    EXPECT_GT(largest, 0.05f);
    EXPECT_LT(largest, 0.15f);
    EXPECT_THAT(clearances, testing::Each(testing::Pair(testing::_, testing::Ge(0.1f))));
}

class TutorialRestartTest : public TutorialPlaythroughTest,
                            public testing::WithParamInterface<int> {};

TEST_P(TutorialRestartTest, CanBeFinishedAfterARestartAtThisStep) {
    // The parameter is the number of the step at which the game is restarted, so every step before
    // `Completed` gets a test of its own.
    PlayUpTo(static_cast<TutorialStep>(GetParam()));
    Restart();
    Finish();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialRestartTest,
                         testing::Range(0, static_cast<int>(Completed)), [](const auto& step) {
                             return std::string(EnumName(static_cast<TutorialStep>(step.param)));
                         });

TEST_F(TutorialPlaythroughTest, NoSaveHoldsAnUnlockedDoorThatTheTutorialStillWaitsFor) {
    PlayUpTo(UnlockDoor);
    // Overwritten on every step change, so it ends up with the save as it was at the latest one.
    // It has to be taken inside the signal, because the door is in the save soon afterwards, as
    // the last check shows.
    std::string savedAsTheStepEnds;
    const Subscription watching =
        ServiceLocator::Container().Single<ITutorialService>()->StepChanged.Subscribe(
            [&](TutorialStep) { savedAsTheStepEnds = session.SavedFile().Dump(); });

    PlayUpTo(OpenChest);

    EXPECT_THAT(savedAsTheStepEnds, testing::HasSubstr(R"("UnlockedDoorIds":[])"));
    Play("expect saved UnlockedDoorIds.count = 1");
}

TEST_F(TutorialPlaythroughTest, WallsKeepThePlayerFromWhatComesLater) {
    for (const char* place : {"-1.8,1.6,9", "2.3,1.6,9", "4.6,1.6,1.7", "0,1.6,-6"}) {
        // Each round returns to the same open spot before it aims and pushes forward, so one
        // attempt does not depend on where the last one ended.
        Play(fmt::format(
            "walk 0,0,3.5 \n aim {0} \n drag MoveStick 0 0.3 4 \n expect not near {0} 1.6", place));
        Play("expect control MoveStick");
    }
    // Finishing shows that pushing against the walls has not upset the tutorial.
    Finish();
}

TEST_F(TutorialPlaythroughTest, LootThrownAtTheSellZoneOrTheVanStaysWithinReach) {
    PlayUpTo(Pocket);
    for (const char* throwing :
         {"walk 2.2,0,2 \n aim 4.6,0.3,1.7 \n drag MoveStick 0 0.3 1",
          "walk 0,0,1.5 \n aim 0,2.2,-6", "walk 0,0,1.2 \n aim 0,1,-6 \n drag MoveStick 0 0.3 1"}) {
        Play(throwing);
        // The same amount is expected after every throw, so none of them may have sold the item.
        Play("tap Throw \n wait 3 \n expect saved _money = 70");
        // The pilot knows nothing of walls, so it reaches for the item from the open floor.
        Play("drag MoveStick 0 -0.3 0.3 \n aim PickableItem \n act \n wait 1");
        // Asserted because the next throw needs the item in the hand; going on without it would
        // only fail in a less obvious place.
        ASSERT_TRUE(FindInScene<PlayerInventory>()->HasHandItem()) << throwing;
    }
    // The pocket is filled on the selling place itself, which must still notice the player.
    Play("walk 2.1,0,2");
    Finish();
}

TEST_F(TutorialPlaythroughTest, WindowsCloseOnlyWhenTheTutorialCanDoWithoutThem) {
    PlayUpTo(BuyLockpick);
    Play("wait 1 \n expect no control HubShopTasksWindow/Close \n expect no control TasksTab");
    PlayUpTo(ReturnToDoor);
    // Here the same two controls must work, since a tap on a missing one could not succeed. The
    // tutorial has to go on with the window closed.
    Play("walk 0,0,4 \n walk -1.8,0,7.75 0.6 \n tap TasksTab \n tap HubShopTasksWindow/Close");
    PlayUpTo(SelectLevelCard);
    Play("wait 1 \n expect no control HubController/Close");
    Finish();
}

}  // namespace
}  // namespace nightlark
