#include "driver/pilot.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "player/body/first_person_controller.h"
#include "security/traps/bear_trap.h"
#include "security/traps/laser_alarm_trap.h"
#include "support/played_test.h"

namespace nightlark {
namespace {

/// The traps with the real hero, his tools and the HUD.
class PlayedTrapTest : public PlayedTest {
protected:
    bool IsHeld() {
        return playtest::Pilot(session)
            .Player()
            .Require<FirstPersonController>()
            .IsExternallyControlled();
    }

    /// Seconds from stepping into the trap until the hero is free, while the script plays.
    double HeldFor(const std::string& script) {
        Play("teleport BearTrap\nawait event trap_triggered with trap_type bear_trap within 0.1");
        const double start = session.Clock();
        Play(script);
        EXPECT_TRUE(session.RunUntil([&] { return !IsHeld(); }, 10));
        return session.Clock() - start;
    }
};

TEST_F(PlayedTrapTest, ABearTrapHoldsForFiveSecondsLessOneForEachPressEvenFacingAWall) {
    EnterYard(R"({template: Traps/BearTrap, position: [0, 0, 4]},
                 {name: Wall, position: [0, 1, 4.8], components: {BoxCollider: {size: [4, 4, 1]}}})");
    EXPECT_NEAR(HeldFor("hold S 2\nexpect near BearTrap 0.1\nexpect no text Disable"), 5, 0.1);
    Play("wait 1\nexpect no event trap_triggered\nhold S 0.5");

    EXPECT_NEAR(HeldFor("repeat 3 act\nexpect text ALARM"), 2, 0.1);
    EXPECT_FALSE(FindInScene<BearTrap>()->Owner().FindChild("Handle")->IsActive());
    Play("hold S 0.3\nhold W 0.3\nexpect near BearTrap 0.2\nexpect no event trap_triggered");
    EXPECT_FALSE(IsHeld()) << "it is still cooling down";
}

TEST_F(PlayedTrapTest, NoFrameStepCarriesThePlayerAcrossATrapUnnoticed) {
    EnterYard("");
    Object& hero = playtest::Pilot(session).Player();
    const std::array traps{std::pair{"Traps/Laser", Pose{{-1, 1, 2}, FromEuler({0, 90, 0})}},
                           std::pair{"Traps/NoiseTrap", Pose{{0, 0, 2}}},
                           std::pair{"Traps/BearTrap", Pose{{0, 0, 2}}}};
    for (const auto& [path, pose] : traps) {
        for (const float step : FrameSteps) {
            // Starts spread over the longest stride, so that some frames end just short of the
            // trap and others just past it.
            for (int start = 0; start < 10; ++start) {
                SCOPED_TRACE(fmt::format("{} at a step of {} s from start {}", path, step, start));
                Object& trap = Instantiate(Content::Current().Load<Template>(path), nullptr, pose);
                hero.SetPosition({0, 0, -0.137f * static_cast<float>(start)});
                SetFrameStep(step);
                Play("hold W 1.3");
                EXPECT_FALSE(trap.Require<TrapBase>().CanTrigger());

                SetFrameStep(1 / 60.0f);
                if (auto* bearTrap = trap.Find<BearTrap>()) {
                    bearTrap->ForceRelease();
                }
                Destroy(trap);
                session.Run(0.1);
            }
        }
    }
}

TEST_F(PlayedTrapTest, ABearTrapHoldsTheHeroAtItsJawsAndHidesHimFromTheTrapsBeyondAtAnyStep) {
    // A laser that he crosses on his way to the jaws still fires. Of the two beyond them, one looks
    // for him before he moves in a frame, as the traps of a level do, and one after he has moved.
    EnterYard(R"({template: Traps/Laser, position: [-1, 1, 0.9], rotation: [0, 90, 0],
                  components: {LaserAlarmTrap: {cooldown: 2}}},
                 {template: Traps/BearTrap, position: [0, 0, 2],
                  components: {BearTrap: {cooldown: 0}}},
                 {template: Traps/Laser, position: [-1, 1, 2.8], rotation: [0, 90, 0]})");
    Instantiate(Content::Current().Load<Template>("Traps/Laser"), nullptr,
                Pose{{-1, 0.5f, 2.8f}, FromEuler({0, 90, 0})});
    const std::vector<LaserAlarmTrap*> lasers = FindAllInScene<LaserAlarmTrap>();
    ASSERT_EQ(lasers.size(), 3);
    Object& hero = playtest::Pilot(session).Player();
    auto& bearTrap = *FindInScene<BearTrap>();
    // Where his capsule meets the jaws' volume, give or take the stride of a fast frame.
    constexpr float Held = 2 - 0.15f - 0.3f;
    constexpr std::array Steps{1 / 144.0f, 1 / 120.0f, 1 / 60.0f, 1 / 10.0f, 1 / 5.0f, 1 / 3.0f};
    for (const float step : Steps) {
        // Starts spread over the longest stride, so that some frames end just short of a trap
        // and others just past it.
        for (int start = 0; start < 10; ++start) {
            SCOPED_TRACE(fmt::format("at a step of {} s from start {}", step, start));
            hero.SetPosition({0, 0, -0.137f * static_cast<float>(start)});
            SetFrameStep(step);
            Play("hold W 1.3");
            EXPECT_TRUE(IsHeld());
            EXPECT_NEAR(hero.Position().z, Held, 0.13f);
            EXPECT_FALSE(lasers[0]->CanTrigger());
            EXPECT_TRUE(lasers[1]->CanTrigger());
            EXPECT_TRUE(lasers[2]->CanTrigger());

            SetFrameStep(1 / 60.0f);
            bearTrap.ForceRelease();
            session.Run(2);
        }
    }
}

TEST_F(PlayedTrapTest, ACatchDuringALockpickLetsGoAndLeavesTheAttemptRunning) {
    EnterYard(R"({template: Traps/BearTrap, position: [0, 0, 0.8]},
                 {template: Props/LockedDoor, position: [0, 0, 2.2],
                  overrides: {Leaf: {components: {Door: {isLockpickSuccessGuaranteed: true}}}}})",
              R"("_specialItems": [{"Type": 0, "Count": 1}])");
    Play("tap Tools\ntap Tool1\nact\nawait event lockpick_started within 0.1");
    EXPECT_LT(HeldFor(""), 0.1);
    Play("await event lockpick_success within 10");
}

TEST_F(PlayedTrapTest, AnAlarmWakesTheGuardAndADartStopsHimOnHisWay) {
    spawners = "enemySpawners: [{position: [8, 0, 12]}]";
    EnterYard("{template: Traps/NoiseTrap, position: [0, 0, 4]}",
              R"("_specialItems": [{"Type": 4, "Count": 1}])");
    Play(R"(
        expect guard Sleep
        tap Tools
        tap Tool1
        walk SimpleNoiseTrap
        expect guard Investigate
        aim EnemyAI
        await guard Suspicion near SimpleNoiseTrap 5.5 within 3
        act
        await guard Sleep within 1
        wait 59
        await guard Suspicion within 2)");
}

TEST_F(PlayedTrapTest, TheJammerAloneTargetsLasersAndCameras) {
    EnterYard(R"({template: Traps/Laser, position: [-1, 1, 2], rotation: [0, 90, 0]},
                 {template: Traps/SecurityCamera, position: [0, 2.6, -2], rotation: [0, 180, 0]})",
              R"("_specialItems": [{"Type": 0, "Count": 1}, {"Type": 3, "Count": 2}])");
    Play(R"(
        tap Tools
        tap Tool1
        aim Laser/End
        expect no text Disable
        tap Tool2
        expect text "Disable laser"
        act
        walk 0,0,4
        walk 0,0,0
        expect no event trap_triggered
        walk 0,0,-5
        expect event trap_triggered with trap_type security_camera
        tap Tool2
        walk 0,0,-4
        aim SecurityCameraTrap
        expect text "Disable camera"
        act
        wait 5
        expect no event trap_triggered)");
}

}  // namespace
}  // namespace nightlark
