/*
 * Puts guards, a sleep countdown and a follower into small built scenes, lets simulated time pass
 * and checks what they do. A guard test usually moves the player by setting his position, runs the
 * clock and then reads the guard's state, pose or place. What the player's position was during a
 * run matters as much as its length, since a guard goes on perceiving him until he is moved to
 * Away. Durations therefore add up from step to step, and changing one shifts the checks after it.
 */
#include "gameplay/doors/door.h"
#include "player/body/first_person_controller.h"
#include "security/followers/aggro.h"
#include "security/guards/enemy_animator.h"
#include "security/security_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;

class GuardTest : public SecurityTest {
protected:
    /// Two storeys with stairs, and a wall across the lower one at z = 0 with a locked door.
    Door& House() {
        // The rooms meet at z = 0 and the stairs rise from the back one, so the way from the front
        // room to the attic leads through the door.
        Build(R"(
            static: true
            position: [0, 0.02, 0]
            components:
              Building:
                storeys:
                  - rooms:
                      - {name: Front, area: [-6, -6, 6, 0], floor: oak, walls: cream}
                      - {name: Back, area: [-6, 0, 6, 8], floor: oak, walls: cream}
                    openings: [{door: [0, 0]}]
                    stairs: [{area: [4.4, 1.5, 5.9, 6], up: North, steps: oak}]
                  - level: 3.2
                    rooms: [{name: Attic, area: [-6, -6, 6, 8], floor: oak, walls: cream}])");
        // The prop gets no position and so stands at the origin, where the building leaves its
        // doorway. The Door sits on a child of the built object.
        return *Build("template: Props/LockedDoor").FindInChildren<Door>();
    }

    // What the animator plays, which is not the same as the AI's state: a guard in Patrol shows
    // Walk on his way and Idle while he waits.
    static AnimatorState Shown(const EnemyAI& guard) {
        return guard.Require<EnemyAnimator>().State();
    }
    // Tells a lying guard from a standing one: the tests take less than 0.4 m as lying and more
    // than 1.3 m as up again. The path must match the guard template's hierarchy.
    static float HeadHeight(const EnemyAI& guard) {
        return guard.Owner().FindChild("Hips/Torso/Head")->Position().y;
    }
    float Health() const { return player->Require<PlayerHealth>().CurrentHealth(); }
};

TEST_F(GuardTest, PerceivesByDistanceAndDirection) {
    using enum EnemyDetectionResult;
    const EnemyAI& guard = Guard({});
    const auto ahead = [](float degrees, float metres) {
        return FromEuler({0, degrees, 0}) * WorldForward * metres;
    };
    // Pairs on either side of a limit. Attack ignores direction and ends between 1.59 and 1.7 m,
    // while suspicion needs him within about 45 degrees and 5 m. Height counts apart from
    // distance: 1.55 m straight up is nearer than 1.59 m and still gives None.
    const std::pair<Vec3, EnemyDetectionResult> cases[] = {{{}, Attack},
                                                           {ahead(180, 1.59f), Attack},
                                                           {ahead(180, 1.7f), None},
                                                           {ahead(44, 4), Suspicion},
                                                           {ahead(-46, 4), None},
                                                           {ahead(0, 5.1f), None},
                                                           {{0, 1.55f, 0}, None},
                                                           {{0, 1.45f, 4}, Suspicion}};
    for (const auto& [position, result] : cases) {
        player->SetPosition(position);
        EXPECT_EQ(guard.GetVisibleDetectionResult(), result) << Written(position);
    }
}

TEST_F(GuardTest, SeesThroughNeitherWallsClosedDoorsNorFloors) {
    Door& door = House();
    const EnemyAI& guard = Guard({0, 0, -3});
    // Parks the player again after each look, so that the guard does not react to him when time
    // runs for the door.
    const auto sees = [&](Vec3 position) {
        player->SetPosition(position);
        const bool result = guard.CanSeeTarget();
        player->SetPosition(Away);
        return result;
    };
    // This spot is 5.4 m away and behind the guard, so CanSeeTarget asks for a free line alone,
    // not for the range and angle of the detection result. The next three are blocked by the wall,
    // the upper floor and the closed door.
    EXPECT_TRUE(sees({5, 0, -5}));
    EXPECT_FALSE(sees({3, 0, 1}));
    EXPECT_FALSE(sees({0, 3.2f, -3}));
    EXPECT_FALSE(sees({0, 0, 2}));
    door.OpenForNpc();
    Run(0.5s);
    EXPECT_TRUE(sees({0, 0, 2}));
}

TEST_F(GuardTest, PatrolsThroughALockedDoorAndUpTheStairs) {
    const Door& door = House();
    const Vec3 attic{0, 3.2f, -4};
    const Vec3 front{-3, 0, -3};
    const EnemyAI& guard = Guard(front, {{attic, 4}, {front, 0}});

    // The origin is the doorway, so the door is checked while he is within half a metre of it.
    ASSERT_TRUE(Reaches(guard, Vec3()));
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(Shown(guard), AnimatorState::Walk);
    // Speed tells walking from running, not moving from standing: it is 0 here in mid-walk and 1
    // in a chase.
    EXPECT_EQ(guard.Require<Animator>().GetFloat("Speed"), 0);
    ASSERT_TRUE(Reaches(guard, attic));
    EXPECT_FALSE(door.IsOpen());

    // His wait of 4 s cannot be over yet, even if it began the moment he came within half a metre
    // of the waypoint.
    Run(3.8s);
    EXPECT_EQ(Shown(guard), AnimatorState::Idle);
    ASSERT_TRUE(Reaches(guard, front));
    Run(1.4s);
    EXPECT_EQ(Shown(guard), AnimatorState::Idle) << "a wait of 0 means 1.5 s";
    // This makes 2 s since he came near: the last half metre, the wait of 1.5 s and the first
    // steps of the next leg.
    Run(0.6s);
    EXPECT_EQ(Shown(guard), AnimatorState::Walk);
}

TEST_F(GuardTest, WatchesThenChasesThenStrikesAgainAndAgain) {
    const EnemyAI& guard = Guard({});
    // About 4.5 m away and 27 degrees to the side, so inside the view but out of reach. Suspicion
    // turns to Chase between 2.9 and 3.3 s.
    player->SetPosition({2, 0, 4});
    Run(2.9s);
    EXPECT_EQ(guard.CurrentState(), State::Suspicion);
    // The direction is measured from the origin, so this holds if he has turned towards the player
    // without leaving his place.
    EXPECT_LT(AngleBetween(guard.Owner().Forward(), {2, 0, 4}), 1);

    Run(0.4s);
    EXPECT_EQ(guard.CurrentState(), State::Chase);
    EXPECT_EQ(guard.Require<Animator>().GetFloat("Speed"), 1);

    ASSERT_TRUE(Reaches(guard, State::Attack, 1s));
    ASSERT_TRUE(RunUntil([&] { return Health() == 2; }, 1.4s));
    EXPECT_EQ(Shown(guard), AnimatorState::Aim);
    EXPECT_TRUE(player->Require<FirstPersonController>().IsExternallyControlled());
    EXPECT_LT(AngleBetween(player->Forward(), guard.Owner().Position() - player->Position()), 2);

    Run(3.2s);
    EXPECT_EQ(Health(), 2) << "he rests for 2 s after the clip";
    // The second blow thus falls 3.2 to 3.6 s after the first, which takes in the rest of the
    // clip, the pause and the next wind-up.
    Run(0.4s);
    EXPECT_EQ(Health(), 1);
}

TEST_F(GuardTest, ABlowMissesWhoHasSteppedAwayButAnAlarmDoesNotStopIt) {
    EnemyAI& guard = Guard({});
    // Behind him but within reach, so he attacks at once without a phase of suspicion.
    player->SetPosition({0, 0, -1.5f});
    ASSERT_TRUE(Reaches(guard, State::Attack, 0.1s));
    Run(0.3s);
    // The attack has begun but the blow has not fallen. Reach counts when it lands, so leaving now
    // costs no health.
    player->SetPosition(Away);
    Run(2s);
    EXPECT_EQ(guard.CurrentState(), State::Patrol);
    EXPECT_EQ(Health(), 3);

    // Placed relative to the guard, who may have moved or turned by now. One metre is within reach
    // from any side.
    player->SetPosition(guard.Owner().Position() + WorldForward);
    ASSERT_TRUE(Reaches(guard, State::Attack, 0.1s));
    guard.Investigate({9, 0, 9});
    Run(1s);
    EXPECT_EQ(Health(), 2);
}

TEST_F(GuardTest, SuspicionIsForgottenWhenItRunsOutButKeptThroughAnAlarm) {
    EnemyAI& guard = Guard({});
    player->SetPosition({0, 0, 4});
    Run(2s);
    player->SetPosition(Away);
    // Suspicion drains as fast as it grows: 2 s of watching last for about 2 s out of sight, so it
    // is still there at 1.9 s and gone at 2.1 s.
    Run(1.9s);
    EXPECT_EQ(guard.CurrentState(), State::Suspicion);
    Run(0.2s);
    EXPECT_EQ(guard.CurrentState(), State::Patrol);

    player->SetPosition({0, 0, 4});
    // Also serves as 2 s of watching. Had the first 2 s been kept, the chase would have begun
    // after one more.
    EXPECT_FALSE(Reaches(guard, State::Chase, 2s));
    guard.Investigate({0, 0, 9});
    // With the 2 s from before this makes 3.1 s, just past the 3 s needed. An alarm that reset the
    // count would make the chase come too late.
    EXPECT_TRUE(Reaches(guard, State::Chase, 1.1s));
}

TEST_F(GuardTest, LosesThePlayerWhereHeLastSawThemAndGoesBackToTheAlarm) {
    const Vec3 alarm{0, 0, 10};
    const Vec3 post{0, 0, -2};
    EnemyAI& guard = Guard(post, {{post, 1}});
    guard.Investigate(alarm);
    player->SetPosition({0, 0, 2});
    ASSERT_TRUE(Reaches(guard, State::Chase));
    // He must be seen here for a moment before he vanishes, since that makes this the last known
    // place. Without the frames in between, the guard would run to the old one.
    player->SetPosition({-7, 0, -5});
    RunFrames();
    player->SetPosition(Away);

    Run(2.9s);
    EXPECT_EQ(guard.CurrentState(), State::Chase);
    EXPECT_THAT(guard.Owner().Position(), IsWithin(0.5f, Vec3(-7, 0, -5)));
    // The alarm was raised before the chase and is taken up again after it, although nobody
    // repeats it.
    ASSERT_TRUE(Reaches(guard, alarm));
    Run(2.8s);
    EXPECT_EQ(guard.CurrentState(), State::Investigate);
    EXPECT_TRUE(Reaches(guard, State::Patrol, 0.5s));
    EXPECT_TRUE(Reaches(guard, post));
}

/// Somewhere the hero stands that a guard cannot walk onto, with the way to it from the south.
struct OutOfReach {
    // Becomes part of the test's name, so it must be unique in the list and consist of letters and
    // digits.
    const char* name;
    const char* yaml;
    Vec3 far;   // out of a guard's reach from all that he can walk to
    Vec3 near;  // within it from the nearest place he can

    // GoogleTest finds this by argument-dependent lookup. Without it a failure would print the
    // struct as raw bytes.
    friend void PrintTo(const OutOfReach& place, std::ostream* out) { *out << place.name; }
};

class GuardOutOfReachTest : public GuardTest, public testing::WithParamInterface<OutOfReach> {};

TEST_P(GuardOutOfReachTest, ChasesForAsLongAsHeSeesTheHeroAndStrikesWhenHeCan) {
    const OutOfReach& place = GetParam();
    Build(place.yaml);
    EnemyAI& guard = Guard({0, 0, -8});
    player->SetPosition(place.far + WorldUp * 0.05f);
    // He starts at least 8 m from the hero, beyond his sight, so the alarm is what brings him
    // near.
    guard.Investigate(place.far);
    ASSERT_TRUE(Reaches(guard, State::Chase, 15s));

    // Far longer than a chase outlasts lost sight, so he must keep seeing the hero to pass.
    for (int second = 0; second < 20; ++second) {
        Run(1s);
        ASSERT_THAT(guard.CurrentState(), testing::AnyOf(State::Chase, State::Attack))
            << "after " << second + 1 << " s, at " << Written(guard.Owner().Position());
    }
    // The hero may stand up to a metre higher, so the height is taken out before the directions
    // are compared.
    if (guard.CurrentState() == State::Chase) {
        EXPECT_LT(AngleBetween(guard.Owner().Forward(),
                               Flattened(player->Position() - guard.Owner().Position())),
                  5);
    }

    // Taken now and not assumed to be 3, because Attack is allowed above and a blow may already
    // have landed.
    const float before = Health();
    player->SetPosition(place.near + WorldUp * 0.05f);
    EXPECT_TRUE(RunUntil([&] { return Health() < before; }, 3s));
}

// Each far point lies deep inside the obstacle and each near point close to its southern edge. The
// table spans z from -1.2 to 1.2, so -0.9 is 0.3 m in. The keep-out zone has no collider: the hero
// stands on the floor, 0.5 m inside its edge at z = -2.
INSTANTIATE_TEST_SUITE_P(
    Places, GuardOutOfReachTest,
    testing::Values(
        OutOfReach{"DiningTable",
                   "static: true\nposition: [0, 0.375, 0]\n"
                   "components: {BoxCollider: {size: [2.4, 0.75, 2.4]}}",
                   {0, 0.75f, 0},
                   {0, 0.75f, -0.9f}},
        OutOfReach{"Bed", "template: Props/Furniture/Bed", {0, 0.58f, 1.6f}, {0, 0.58f, 0.3f}},
        OutOfReach{"Sideboard",
                   "template: Props/Furniture/Sideboard",
                   {0, 0.88f, 0.25f},
                   {0, 0.88f, 0.1f}},
        OutOfReach{"BilliardTable",
                   "template: Props/Furniture/BilliardTable\nrotation: [0, 90, 0]",
                   {0, 0.8f, 0},
                   {0, 0.8f, -1}},
        OutOfReach{"Stage",
                   "static: true\nposition: [0, 0.5, 3]\n"
                   "components: {BoxCollider: {size: [12, 1, 10]}}",
                   {0, 1, 1.5f},
                   {0, 1, -1.6f}},
        OutOfReach{"KeepOut",
                   "position: [0, 0, 2]\n"
                   "components: {NavigationKeepOut: {center: [0, 1, 0], size: [8, 3, 8]}}",
                   {0, 0, 1.5f},
                   {0, 0, -1.5f}}),
    [](const testing::TestParamInfo<OutOfReach>& test) { return std::string(test.param.name); });

TEST_F(GuardTest, AnAlarmEndsTheFirstSleepButNotADarts) {
    int hidden = 0;
    timers.TimerHidden.SubscribeForever([&] { ++hidden; });
    EnemyAI& guard = Guard({}, {}, "startSleeping: true");
    // Within reach of a waking guard, who would attack at once. A sleeper perceives nothing.
    player->SetPosition({0, 0, 1});
    Run(5s);
    EXPECT_EQ(guard.CurrentState(), State::Sleep);
    EXPECT_LT(HeadHeight(guard), 0.4f);

    player->SetPosition(Away);
    guard.Investigate({0, 0, 10});
    // No time has run since the alarm, so the countdown is hidden within the call itself.
    EXPECT_EQ(hidden, 1);
    Run(1s);
    EXPECT_GT(HeadHeight(guard), 1.3f);

    guard.Sleep(5);
    guard.Investigate({9, 0, 0});
    Run(4.9s);
    EXPECT_EQ(guard.CurrentState(), State::Sleep);
    // He heads for the alarm from before the dart. The one raised during this sleep, at x = 9, is
    // dropped.
    EXPECT_TRUE(Reaches(guard, Vec3(0, 0, 10), 4s));
    EXPECT_EQ(hidden, 2);
}

TEST_F(GuardTest, ADartEndsACaptureAndASecondOneRestartsTheSleepWhereHeLies) {
    EnemyAI& guard = Guard({});
    player->SetPosition({0, 0, 1});
    ASSERT_TRUE(Reaches(guard, State::Attack, 0.1s));
    guard.Sleep(4);
    // The hero stays within reach all this time, so his full health shows that the blow was called
    // off.
    Run(3s);
    EXPECT_EQ(Health(), 3);
    player->SetPosition(Away);

    guard.Sleep(4);
    // One second of the first sleep was left. The second dart gives him 4 s anew, and his head
    // must not rise in between, as it would if he fell again.
    EXPECT_FALSE(RunUntil([&] { return HeadHeight(guard) > 0.4f; }, 3.9s));
    EXPECT_TRUE(Reaches(guard, State::Patrol, 0.2s));
    Run(1s);
    EXPECT_EQ(Shown(guard), AnimatorState::Idle);
}

TEST_F(GuardTest, TheCountdownShowsWhoWakesFirstUntilNobodySleeps) {
    std::vector<Vec2> reports;  // a hidden timer is (-1, -1)
    timers.TimerChanged.SubscribeForever(
        [&](float left, float all) { reports.emplace_back(left, all); });
    timers.TimerHidden.SubscribeForever([&] { reports.emplace_back(-1); });
    // The service knows a sleeper by address, so this variable stands in for a guard and its value
    // does not matter.
    const int first = 0;
    // A timer of no length is not taken up, so updating and stopping it report nothing either.
    timers.StartTimer(&first, 0);
    timers.UpdateTimer(&first, 3);
    timers.StopTimer(&first);
    EXPECT_THAT(reports, ElementsAre());

    const EnemyAI& second = Guard({}, {}, "startSleeping: true");
    // Drops what the guard reported on falling asleep.
    reports.clear();
    timers.StartTimer(&first, 20);
    timers.UpdateTimer(&first, -0.02f);
    timers.StopTimer(&first);
    Destroy(second.Owner());
    // The 20 s timer is shorter than the guard's 30 s and takes over the display, -0.02 is raised
    // to 0, and stopping it brings the guard back. He still has all 30 s, as no time has run.
    // Destroying him hides the countdown.
    EXPECT_THAT(reports, ElementsAre(Vec2(20), Vec2(0, 20), Vec2(30), Vec2(-1)));
}

TEST_F(GuardTest, TenMinutesOfRandomAlarmsLeaveNobodyStuck) {
    House();
    Block({-4, 0, 3}, {-2, 0.8f, 5});
    Block({-1, 3.2f, 0}, {0, 5, 4});
    const std::vector<EnemyWaypointData> route{
        {{-4, 0, -4}, 1}, {{-4, 3.2f, 5}, 1}, {{-5, 0, 7}, 1}};
    const std::vector guards{&Guard({3, 0, -3}, route), &Guard({0, 0, 4}, route),
                             &Guard({3, 3.2f, -3}, route)};
    // A fixed seed, so that a failure can be repeated.
    Random random(3);

    while (Time::Now() < 600) {
        // Some points lie inside furniture or walls, or outside the house.
        const Vec3 point(random.Range(-7, 7), random.Index(2) * 3.2f, random.Range(-7, 9));
        // Both draws may pick the same guard, who then gets the order twice, or two guards who
        // crowd towards one point.
        guards[random.Index(3)]->Investigate(point);
        guards[random.Index(3)]->Investigate(point);
        Run(std::chrono::duration<double>(random.Range(0, 4)));
        for (const EnemyAI* guard : guards) {
            ASSERT_TRUE(Reaches(*guard, State::Patrol, 25s)) << Written(guard->Owner().Position());
        }
    }
    // A guard wedged in a corner could be in Patrol too, so each has to walk the whole route once
    // more.
    for (const EnemyAI* guard : guards) {
        for (const EnemyWaypointData& waypoint : route) {
            EXPECT_TRUE(Reaches(*guard, waypoint.Position, 60s));
        }
    }
}

TEST_F(GuardTest, AFollowerFollowsFromTheFirstEntryUntilAWhileAfterAnExit) {
    const Object& zone = Build(R"(
        layer: PlayerTrigger
        components:
          BoxCollider: {size: 4, isTrigger: true}
          TriggerObserver: {}
          Aggro: {triggerObserver: ., follow: Dog, cooldown: 1}
        children:
          - {name: Dog, position: [9, 0, 0], components: {NavigationAgent: {}, AgentMoveToPlayer: {agent: .}}})");
    auto& follower = *zone.FindInChildren<AgentMoveToPlayer>();
    const auto standAt = [&](Vec3 position, std::chrono::duration<double> time) {
        player->SetPosition(position);
        Run(time);
    };

    // The zone reaches 2 m from the origin. Entering it switches the following on, but the
    // follower has no one to go to until the player is handed over, which works without a second
    // entry.
    standAt({}, 1s);
    EXPECT_EQ(follower.Owner().Position(), Vec3(9, 0, 0)) << "it has no player yet";
    follower.Constract(*player);
    Run(4s);
    EXPECT_THAT(follower.Owner().Position(), IsWithin(1.1f, Vec3()));

    standAt({5, 0, 0}, 0.5s);
    // 0.9 s after the exit the cooldown of 1 s still runs; 0.2 s later it is over, although he is
    // back inside.
    standAt({}, 0.4s);
    EXPECT_TRUE(follower.IsEnabled());
    Run(0.2s);
    EXPECT_FALSE(follower.IsEnabled()) << "coming back does not stop the wait";
}

}  // namespace
}  // namespace nightlark
