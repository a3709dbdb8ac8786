/*
 * Moves the hero with scripted keys and swipes and measures position, facing and pitch. Several
 * tests repeat the same move at different frame steps, since the result must not depend on the
 * frame rate. The later ones cover what takes control away from the player, and what a hit may or
 * may not carry over into the hub.
 */
#include "core/flow/final_controller.h"
#include "engine/render/camera.h"
#include "player/body/first_person_controller.h"
#include "player/body/mobile_fpc_input.h"
#include "player/health/player_health.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

class BodyTest : public TheftTest {
protected:
    BodyTest() { EnterYard(""); }

    static FirstPersonController& Body() { return Hero().Require<FirstPersonController>(); }
    // The angle is brought into the signed range, so a camera at 285 degrees reads as -75.
    static float Pitch() {
        return DeltaAngle(0, ToEuler(Camera::Main()->Owner().LocalRotation()).x);
    }
};

TEST_F(BodyTest, WalksAtItsSpeedAndSlowerUnderAHeavyItem) {
    Play("hold W 1");
    EXPECT_NEAR(Hero().Position().z, 4, 0.1);

    Take("golden_cat");
    // Walking covers 4 units in a second. Under the heavy item the way back from z = 4 ends at 2,
    // half the speed, and after the drop it is 4 again.
    Play("hold S 1\ntap Drop\nhold D 1");
    EXPECT_NEAR(Hero().Position().z, 2, 0.1);
    EXPECT_NEAR(Hero().Position().x, 4, 0.1);
}

TEST_F(BodyTest, AJumpComesDownAgain) {
    Play("hold Space 0.2");
    EXPECT_GT(Hero().Position().y, 0.5);
    session.Run(1);
    EXPECT_NEAR(Hero().Position().y, 0, 0.05);
}

TEST_F(BodyTest, JumpsAsHighAndFallsAsFastAtEveryFrameStep) {
    float highest = 0;
    // The height is sampled after every frame, because the top of the jump lies somewhere inside
    // the script below.
    const Subscription watch =
        session.FrameEnded.Subscribe([&] { highest = std::max(highest, Hero().Position().y); });
    for (const float step : FrameSteps) {
        SCOPED_TRACE(step);
        SetFrameStep(step);
        const float ground = Hero().Position().y;
        highest = ground;
        Play(fmt::format("hold Space {}\nwait 1.5", step));
        EXPECT_NEAR(highest - ground, 0.72, 0.72 * 0.02);

        Hero().SetPosition({0, 6, 0});
        session.RunFrame();  // to find that it stands on nothing
        const double start = session.Clock();
        ASSERT_TRUE(session.RunUntil([&] { return session.Clock() - start >= 0.5; }, 1));
        // Uses the time that really passed, as the last frame may overshoot half a second: with a
        // step of 0.2 the loop would end at 0.6.
        const double fallen = Body().Gravity() * std::pow(session.Clock() - start, 2) / 2;
        EXPECT_NEAR(Hero().Position().y, 6 - fallen, 0.01);
        Play("wait 1.5");
    }
}

TEST_F(BodyTest, ASlowFrameAtTakeOffDoesNotCarryThePlayerOverARailing) {
    // The railing's top is at 0.6 + 1.2 / 2 = 1.2, well above the jump of 0.72, so getting past z
    // = 1.5 would mean that a long frame had added height.
    EnterYard(R"({name: Railing, static: true, position: [0, 0.6, 1.5],
                  components: {BoxCollider: {size: [4, 1.2, 0.1]}}})");
    for (const float step : FrameSteps) {
        SCOPED_TRACE(step);
        SetFrameStep(step);
        Hero().SetPosition({});
        Play(fmt::format("hold W 0.5\nhold Space {}\nhold W 2", step));
        EXPECT_LT(Hero().Position().z, 1.5);
    }
}

TEST_F(BodyTest, HalfAScreensSwipeTurnsTheViewAndThePitchHasALimit) {
    Play("drag 0.45,0.6 0.5 0 1\nwait 1");
    // Half the screen's width gives about 150 degrees, which makes a full width about 300.
    EXPECT_NEAR(ToEuler(Hero().Rotation()).y, 150, 8);

    Play("repeat 3 drag 0.6,0.25 0 0.5\nwait 1");
    EXPECT_NEAR(Pitch(), -75, 0.01);
}

TEST_F(BodyTest, TheFirstTakeoverToEndFreesTheBodyAndEachCallsBack) {
    std::string ended;
    // Two takeovers overlap, one of 3 seconds for the view and one of 1 second for the position.
    // The A key held meanwhile must have no effect.
    Body().ControllPlayer(3, [&] { ended += "long "; }, {.look = WorldRight, .tilt = 20});
    Body().ControllMovement(
        1, [&] { ended += "short "; }, Vec3(0, 0, 2));
    Play("hold A 0.9");
    EXPECT_NEAR(glm::distance(Hero().Position(), Vec3(0, 0, 2)), 0, 0.05);
    EXPECT_NEAR(Hero().Forward().x, 1, 0.01);
    EXPECT_NEAR(Pitch(), 20, 0.1);

    // At 1.1 seconds the short takeover has ended and W moves the hero again, though the long one
    // has 1.9 seconds left. Its callback still comes in its own time, after that of the takeover
    // which its condition stops at once.
    Play("wait 0.2\nhold W 1");
    EXPECT_EQ(ended, "short ");
    EXPECT_NEAR(Hero().Position().x, 4, 0.1);

    Body().ControllMovement(
        5, [&] { ended += "stopped "; }, {}, [] { return true; });
    session.Run(1);
    EXPECT_EQ(ended, "short stopped long ");
}

TEST_F(BodyTest, AVetoOnTheGateHoldsTheBodyWhileItsOwnerLives) {
    Object& veto = CreateObject("veto");
    Content::Current().Load<GameAction>("Player/MovementGate").AddForbidder(&veto);
    Play("hold W 0.5");
    EXPECT_NEAR(Hero().Position().z, 0, 0.01);

    // Nothing withdraws the veto explicitly. The death of its owner has to be enough, or the hero
    // would stay rooted.
    Destroy(veto);
    Play("hold W 0.5");
    EXPECT_GT(Hero().Position().z, 1);
}

TEST_F(BodyTest, TheButtonsWorkOnceEachAfterTheFeederIsSwitchedOffAndOn) {
    auto& input = Hero().Require<MobileFPCInput>();
    int actions = 0;
    input.ActionPressed.SubscribeForever([&] { ++actions; });

    input.SetEnabled(false);
    Play("act");
    input.SetEnabled(true);
    Play("act");

    // A count of 2 would mean that the press made while it was off was kept, or that switching it
    // on had subscribed it twice.
    EXPECT_EQ(actions, 1);
}

TEST_F(BodyTest, AHitJustBeforeDrivingHomeDoesNotMoveThePlayerInTheHub) {
    EnterYard("");
    // No frame runs between the hit and the departure, so whatever the hit sets in motion is still
    // fresh when the scene changes.
    Hero().Require<PlayerHealth>().TakeDamage(1);
    FindInScene<FinalController>()->StartSelectedLevel();

    Play("await scene Hub\nwait 1\nexpect near Homecoming 0.2");
}

TEST_F(BodyTest, ADeclinedReviveDoesNotGiveBackWhatTheHitTook) {
    Take("vase");
    // Saved with the vase in hand, before the hit. Loading the hub must not bring it back from
    // this save.
    Service<ISaveLoadService>().SaveProgress();

    Hero().Require<PlayerHealth>().TakeDamage(3);
    Play(R"(tap Revive
            wait 12
            expect no event revive_success
            tap Decline
            await scene Hub
            await control Action
            expect no object PickableItem)");
}

}  // namespace
}  // namespace nightlark
