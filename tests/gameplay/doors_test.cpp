#include <functional>

#include "driver/search.h"
#include "engine/audio/audio_emitter.h"
#include "engine/physics/collider.h"
#include "gameplay/doors/door.h"
#include "player/health/player_health.h"
#include "security/guards/enemy_ai.h"
#include "support/sound_test.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

/// From twice the usual frame rate to the engine's longest step.
constexpr float FrameSteps[] = {1 / 120.0f, 1 / 60.0f, 1 / 30.0f, 1 / 15.0f,
                                1 / 10.0f,  1 / 5.0f,  1 / 3.0f};

class DoorsTest : public TheftTest {
protected:
    /// The corner of a hall just inside its front door, which swings in with its hinge on the east.
    /// The side door beside it opens into the hall when `isSideOpen`, and leaves the corner behind
    /// the open front door a way out narrower than the hero. A stranger, a body of the hero's
    /// build that is not the hero, waits in the side room.
    void EnterCorner(bool isSideOpen) {
        EnterYard(R"({static: true, components: {Building: {storeys: [{
            rooms: [{name: Hall, area: [-1.5, 2, 1.5, 12], floor: oak, walls: cream},
                    {name: Side, area: [1.5, 2, 8, 7], floor: oak, walls: cream}],
            openings: [{door: [0, 2]}, {door: [1.5, 4]}]}]}}},
            {name: Front, template: Props/Door, position: [0, 0, 2]},
            {name: Side, template: Props/Door, position: [1.5, 0, 4], rotation: [0, 90, 0]},
            {name: Stranger, position: [5, 0, 6], layer: Item,
             components: {CapsuleMover: {radius: 0.3, height: 1.8}}})");
        if (isSideOpen) {
            Play("teleport 3,0,4\naim Side/Door\nact\nwait 0.5");
        }
        Play("teleport 0,0,1\naim Front/Door\nact\nwait 0.5");
    }

    static Door& Front() { return playtest::ObjectsNamed("Front/Door").front()->Require<Door>(); }
    static Object& Stranger() { return *playtest::ObjectsNamed("Stranger").front(); }
    /// Where the front door's leaf ends.
    static Vec3 FrontTip() { return Front().Owner().ToWorld({-1, 0, 0}); }
    /// Degrees from shut.
    static float FrontAngle() { return DeltaAngle(0, ToEuler(Front().Owner().LocalRotation()).y); }
    static constexpr Vec3 Shut{-0.5f, 0, 2};
    static constexpr Vec3 Open{0.5f, 0, 3};
    static constexpr Vec3 OpenBack{0.5f, 0, 1};
    /// Out of the front door's way.
    static constexpr Vec3 Away{-1, 0, 6};

    static bool FrontPressesOnHero() {
        return std::ranges::any_of(
            Front().Owner().Require<Collider>().Overlapping(),
            [](const Collider* other) { return other->FindInParents<PlayerHealth>() != nullptr; });
    }

    /// Leaves the front door shut, or open for a guard who is still in its passage, with the hero
    /// out of its way.
    void SetFront(bool isOpen) {
        Hero().SetPosition(Away);
        Front().CloseForNpc();
        Play("wait 0.5");
        if (isOpen) {
            Front().OpenForNpc();
            RunUntilTheFrontStops();
        }
    }

    /// Plays frames until the front door's swing ends.
    void RunUntilTheFrontStops() {
        for (int frame = 0; frame < 600 && !Front().CanInteract(); ++frame) {
            session.RunFrame();
        }
        ASSERT_TRUE(Front().CanInteract());
    }

    /// Whether the hero gets a metre further into the hall, walking for a second.
    bool WalksIntoTheHall() {
        const float from = Hero().Position().z;
        Play("aim 0,1.6,12\nhold W 1");
        return Hero().Position().z > from + 1;
    }
};

TEST_F(DoorsTest, TheHeroWalksOutFromBehindAnOpenDoor) {
    EnterCorner(false);
    ASSERT_LT(glm::distance(FrontTip(), Open), 0.01f);
    Play("teleport 1,0,2.5");
    EXPECT_TRUE(WalksIntoTheHall());
}

TEST_F(DoorsTest, ADoorThatSwingsOntoTheHeroStopsWhereItFirstMeetsHimAtAnyFrameStep) {
    struct Case {
        const char* name;
        bool isOpening;
        Vec3 hero;
        bool isInTheDoorway;  // and so free to walk on; the corner behind the door is narrower
    };
    const Case cases[] = {
        {"opening onto him", true, {0, 0, 2.5f}, true},
        {"closing onto him", false, {0, 0, 2.5f}, true},
        {"opening onto him in its last degrees", true, {0.72f, 0, 3.23f}, false},
    };
    EnterCorner(true);
    for (const Case& swing : cases) {
        std::optional<float> firstStop;
        for (const float step : FrameSteps) {
            SCOPED_TRACE(fmt::format("{} at 1/{:.0f} s", swing.name, 1 / step));
            session.Device().frameTime = 1 / 60.0f;
            SetFront(!swing.isOpening);
            Hero().SetPosition(swing.hero);
            session.Device().frameTime = step;
            swing.isOpening ? Front().OpenForNpc() : Front().CloseForNpc();
            RunUntilTheFrontStops();

            EXPECT_FALSE(FrontPressesOnHero());
            EXPECT_NEAR(FrontAngle(), firstStop.value_or(FrontAngle()), 3);
            firstStop = firstStop.value_or(FrontAngle());
            for (const Vec3& end : {Shut, Open}) {
                EXPECT_GT(glm::distance(FrontTip(), end), 0.05f);
            }
            EXPECT_TRUE(Front().IsOpen());
            EXPECT_EQ(Front().InteractionLabel(), "Close door");
            if (swing.isInTheDoorway) {
                EXPECT_TRUE(WalksIntoTheHall());
            }
        }
    }
}

TEST_F(DoorsTest,
       ALeafThatTheHeroLeansOnStaysShutAndSilentUntilHeStepsOffButAStrangerIsPushedAside) {
    session.Device().sound = SoundOutput::Loopback;
    EnterCorner(false);
    for (AudioEmitter* background : FindAllInScene<AudioEmitter>()) {
        background->SetEnabled(false);
    }
    const Vec3 leaning{-0.3f, 0, 2.35f};
    for (const bool isHero : {true, false}) {
        SCOPED_TRACE(isHero ? "the hero" : "a stranger");
        SetFront(false);
        Stranger().SetPosition({5, 0, 6});
        (isHero ? Hero() : Stranger()).SetPosition(leaning);
        Play("wait 0.5");
        Audio::Current().TakeRecording();
        Front().OpenForNpc();
        Play("wait 0.5");
        const float loudness = glm::length(LevelOf(Audio::Current().TakeRecording()));

        EXPECT_EQ(glm::distance(FrontTip(), Shut) < 0.01f, isHero);
        EXPECT_EQ(Front().IsOpen(), !isHero);
        EXPECT_EQ(Front().InteractionLabel(), isHero ? "Open door" : "Close door");
        EXPECT_EQ(loudness < 1e-5f, isHero) << loudness;

        // The guard is still at the door, and its trigger does not ask again.
        Hero().SetPosition({5, 0, 6});
        Play("wait 0.5");
        EXPECT_TRUE(Front().IsOpen());
        EXPECT_GT(glm::distance(FrontTip(), Shut), 0.5f);
    }
}

TEST_F(DoorsTest, ALeafThatAGuardWantsOpensWideOnceTheHeroIsClearAtAnyFrameStep) {
    // Each brings a guard, whose trigger asks once, to the front door in one of its states, or
    // lets him go again; then the hero steps away.
    struct Case {
        const char* name;
        std::function<void()> meet;
        Vec3 tip;  // where the leaf ends
    };
    // A guard opens the door onto the hero, who stands in its swing.
    const auto holdPartOpen = [&] {
        SetFront(false);
        Hero().SetPosition({0, 0, 2.5f});
        Front().OpenForNpc();
        RunUntilTheFrontStops();
        ASSERT_GT(glm::distance(FrontTip(), Open), 0.5f);
    };
    const Case cases[] = {
        {"stopped part-open on the hero", holdPartOpen, Open},
        {"swinging shut as the guard before him leaves",
         [&] {
             SetFront(true);
             Front().CloseForNpc();
             ASSERT_FALSE(Front().IsOpen());
             ASSERT_FALSE(Front().CanInteract());
             Front().OpenForNpc();
         },
         Open},
        {"opened the other way by the hero",
         [&] {
             SetFront(false);
             Play("teleport 0,0,3.5\naim Front/Door\nact\nwait 0.5");
             Hero().SetPosition(Away);
             Front().OpenForNpc();
         },
         OpenBack},
        {"stopped part-open on the hero as he leaves",
         [&] {
             holdPartOpen();
             Front().CloseForNpc();
         },
         Shut},
    };
    EnterCorner(true);
    for (const Case& meeting : cases) {
        for (const float step : FrameSteps) {
            SCOPED_TRACE(fmt::format("{} at 1/{:.0f} s", meeting.name, 1 / step));
            session.Device().frameTime = step;
            meeting.meet();
            Hero().SetPosition(Away);
            Play("wait 1.5");

            EXPECT_LT(glm::distance(FrontTip(), meeting.tip), 0.01f);
            EXPECT_EQ(Front().IsOpen(), meeting.tip != Shut);
            EXPECT_TRUE(Front().CanInteract());
        }
    }
}

TEST_F(DoorsTest, ALeafThatAGuardWantsWaitsForTheHeroToBackOffAndThenSwingsOnceAtAnyFrameStep) {
    EnterCorner(true);
    for (const float step : FrameSteps) {
        SCOPED_TRACE(fmt::format("at 1/{:.0f} s", 1 / step));
        session.Device().frameTime = step;
        SetFront(false);
        Hero().SetPosition({0, 0, 2.5f});
        Front().OpenForNpc();
        RunUntilTheFrontStops();
        // He backs off round the hinge, ahead of the leaf, a little every frame, and out past
        // where it stands open.
        int stopsShort = 0;
        for (float degrees = 45; degrees <= 120; degrees += 1.5f) {
            const float around = glm::radians(degrees);
            Hero().SetPosition({0.5f - 0.7f * std::cos(around), 0, 2 + 0.7f * std::sin(around)});
            const bool wasSwinging = !Front().CanInteract();
            session.RunFrame();
            stopsShort += wasSwinging && Front().CanInteract() ? 1 : 0;
        }
        Hero().SetPosition(Away);
        Play("wait 1");

        EXPECT_EQ(stopsShort, 0);
        EXPECT_LT(glm::distance(FrontTip(), Open), 0.01f);
    }
}

TEST_F(DoorsTest, TheHerosHandShutsADoorOnAGuardWhoStaysInItsPassageAtAnyFrameStep) {
    // One guard keeps to the passage, and one waits deep in the hall until he is sent out.
    spawners = R"(enemySpawners: [
        {position: [0.3, 0, 2.3], patrolWaypoints: [{position: [0.3, 0, 2.3], waitTime: 1000}]},
        {position: [-0.5, 0, 11], patrolWaypoints: [{position: [-0.5, 0, 11], waitTime: 1000}]}])";
    EnterCorner(false);
    EnemyAI* keeper = nullptr;
    EnemyAI* walker = nullptr;
    for (EnemyAI* guard : FindAllInScene<EnemyAI>()) {
        (guard->Owner().Position().z < 5 ? keeper : walker) = guard;
    }
    ASSERT_TRUE(keeper && walker);

    // Facing into the hall, where he does not see the hero at the door.
    const auto backToHisPost = [&] {
        keeper->Owner().SetPosition({0.3f, 0, 2.3f});
        keeper->Owner().SetRotation({});
        keeper->Investigate({0.3f, 0, 2.3f});
        Play("wait 5");
        ASSERT_EQ(keeper->CurrentState(), EnemyAI::AIState::Patrol);
    };
    const auto shutByTheHero = [&] {
        RunUntilTheFrontStops();
        if (!Front().IsOpen()) {
            Play("teleport 0,0,1\naim Front/Door\nact");
            RunUntilTheFrontStops();
        }
        Play("teleport 0,0,1\naim Front/Door\nact");
        RunUntilTheFrontStops();
        ASSERT_LT(glm::distance(FrontTip(), Shut), 0.01f);
        Play("wait 3");
        EXPECT_LT(glm::distance(FrontTip(), Shut), 0.01f);
        EXPECT_FALSE(Front().IsOpen());
    };
    // Woken, he looks about where he stands and then waits there.
    backToHisPost();
    for (const float step : {1 / 120.0f, 1 / 60.0f, 1 / 10.0f, 1 / 3.0f}) {
        SCOPED_TRACE(fmt::format("at 1/{:.0f} s", 1 / step));
        SetFrameStep(step);
        {
            SCOPED_TRACE("waiting at his waypoint");
            shutByTheHero();
            // Setting off, he opens it as he goes.
            Hero().SetPosition({12, 0, -12});
            keeper->Investigate({0.3f, 0, -4});
            ASSERT_TRUE(session.RunUntil([&] { return keeper->Owner().Position().z < 1.4f; }, 10));
            EXPECT_TRUE(Front().IsOpen());
            backToHisPost();
        }
        {
            SCOPED_TRACE("asleep from a dart");
            keeper->Sleep(10);
            shutByTheHero();
        }
        // Coming by anew, the other guard finds it open.
        Hero().SetPosition({12, 0, -12});
        walker->Investigate({0, 0, -4});
        ASSERT_TRUE(session.RunUntil([&] { return walker->Owner().Position().z < 2; }, 20));
        EXPECT_TRUE(Front().IsOpen());
        ASSERT_TRUE(session.RunUntil([&] { return walker->Owner().Position().z < -3; }, 20));
        walker->Owner().SetPosition({-0.5f, 0, 11});
        walker->Investigate({-0.5f, 0, 11});
        ASSERT_TRUE(session.RunUntil(
            [&] { return keeper->CurrentState() != EnemyAI::AIState::Sleep; }, 20));
        backToHisPost();
    }
}

}  // namespace
}  // namespace nightlark
