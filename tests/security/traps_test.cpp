/*
 * Sets off traps by moving the player into them and checks when the shared alarm starts and ends,
 * and where guards are sent. The fixture subscribes to the alert service and notes the time of
 * each report, so most checks compare lists of times counted from the start of the test. Each stay
 * of the player takes time as well, 0.1 s unless stated, and has to be added up to follow the
 * expected values.
 */
#include "engine/canvas/ui_group.h"
#include "security/security_test.h"
#include "security/traps/laser_alarm_trap.h"
#include "security/traps/trap_alert_service.h"

namespace nightlark {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// The tolerance covers the frames between an event and its report.
auto At(double seconds) {
    return DoubleNear(seconds, 0.1);
}

class TrapTest : public SecurityTest {
protected:
    // The panel is already built here, as members are initialised before this body runs.
    TrapTest() {
        alerts.Initialize(&panel);
        alerts.AlertShown.SubscribeForever([this](Vec3 position, float /*radius*/) {
            shown.push_back(Time::Now());
            shownAt = position;
        });
        alerts.AlertHidden.SubscribeForever([this] { hidden.push_back(Time::Now()); });
    }

    TrapAlertUI& Panel() {
        return Build("components: {UiGroup: {}, Image: {}, TrapAlertUI: {panelGroup: ., image: .}}")
            .Require<TrapAlertUI>();
    }

    // A trap gets the alert service by hand, as nothing else here provides it. An object without a
    // TrapBase stays as built.
    Object& Place(const std::string& keys) {
        Object& trap = Build(keys);
        if (auto* base = trap.Find<TrapBase>()) {
            base->Initialize(alerts);
        }
        return trap;
    }

    void StandAt(Vec3 position, std::chrono::duration<double> time = 0.1s) {
        player->SetPosition(position);
        Run(time);
    }

    TrapAlertService& alerts = PerApplication<TrapAlertService>();
    TrapAlertUI& panel = Panel();
    std::vector<double> shown;
    std::vector<double> hidden;
    Vec3 shownAt;
};

TEST_F(TrapTest, FiringsMergeIntoOneAlarmThatEndsAfterTheLast) {
    const auto& group = panel.Require<UiGroup>();
    EXPECT_EQ(group.Alpha(), 0);
    alerts.HideAlert();
    alerts.ShowAlert(2, {1, 0, 0}, 6);
    Run(1.5s);
    EXPECT_EQ(group.Alpha(), 1);
    // The first alarm would end at 2 s. This one comes at 1.5 s and moves the end to 3.5 s,
    // without a second report and without changing the reported place. The panel's fade starts
    // over from 0.
    alerts.ShowAlert(2, {2, 0, 0}, 6);
    EXPECT_EQ(group.Alpha(), 0);
    Run(2.1s);
    EXPECT_THAT(shown, ElementsAre(At(0)));
    EXPECT_THAT(hidden, ElementsAre(At(3.5)));
    EXPECT_EQ(shownAt.x, 1);

    // Comes at 3.6 s, 0.1 s after the last alarm ended, while the panel is still fading out.
    alerts.ShowAlert(1, {}, 6);
    Run(0.5s);
    EXPECT_TRUE(group.IsInteractable()) << "the fade-out that was cut short must not switch it off";
    Run(1s);
    EXPECT_FALSE(group.IsInteractable());
}

TEST_F(TrapTest, ANewLevelEndsTheAlarmThatTheLastOneLeft) {
    alerts.ShowAlert(2, {}, 6);
    Destroy(panel.Owner());
    alerts.ShowAlert(2, {}, 6);
    EXPECT_THAT(logLines, testing::Contains("TrapAlertService is not initialized."));

    // Ends the alarm whose panel is gone. Were it still running, the next firing would merge into
    // it and not be reported as shown.
    alerts.Initialize(&Panel());
    EXPECT_EQ(hidden.size(), 1U);
    alerts.ShowAlert(2, {}, 6);
    EXPECT_EQ(shown.size(), 2U);
}

TEST_F(TrapTest, ANoiseTrapSendsTheGuardsInEarshotToThePlayerAndCoolsDown) {
    Place("template: Traps/NoiseTrap\ncomponents: {TrapAlarmEmitter: {reactionRadius: 6}}");
    const EnemyAI& near = Guard({0, 0, 5.5f});
    const EnemyAI& far = Guard({0, 0, 7});
    StandAt({0.3f, 0, 0});
    // Guards are sent to where the player stood, while the alarm reports the trap's own position.
    EXPECT_EQ(near.Require<NavigationAgent>().Destination(), Vec3(0.3f, 0, 0));
    EXPECT_EQ(far.CurrentState(), State::Patrol);
    EXPECT_EQ(shownAt, Vec3());

    // He returns at 2.8 s, when the trap is still cooling down, and again at 3.2 s, when it fires.
    StandAt(Away, 2.7s);
    StandAt({});
    StandAt(Away, 0.3s);
    StandAt({});
    EXPECT_THAT(shown, ElementsAre(At(0), At(3.2)));
}

TEST_F(TrapTest, ADisposableTrapFiresOnceEvenWithoutAnEmitterOrTheService) {
    // Built without Place, so the trap never receives the alert service.
    auto& trap = Build("components: {SimpleNoiseTrap: {isDisposable: true}}").Require<TrapBase>();
    EXPECT_TRUE(trap.TryActivate({}));
    Run(4s);
    EXPECT_FALSE(trap.TryActivate({}));
    EXPECT_TRUE(trap.IsDisarmed());
}

TEST_F(TrapTest, TheOlderTrapSendsGuardsWithoutAnAlarm) {
    Place("template: Traps/LooseBoards");
    const EnemyAI& guard = Guard({0, 0, 7});
    const auto& agent = guard.Require<NavigationAgent>();
    // Each round takes 1.6 s. The second visit falls into the cooldown and leaves the guard's
    // destination at 0.1; the third comes 3.2 s after the first and is heard.
    for (const auto& [x, heard] : {std::pair{0.1f, 0.1f}, {0.2f, 0.1f}, {0.3f, 0.3f}}) {
        StandAt({x, 0, 0});
        EXPECT_EQ(agent.Destination(), Vec3(heard, 0, 0));
        StandAt(Away, 1.5s);
    }
    EXPECT_THAT(shown, ElementsAre());
}

TEST_F(TrapTest, ALaserFiresOnlyAlongItsBeamAndHidesItWhileCoolingDown) {
    const auto& beam = Place("template: Traps/Laser\nposition: [0, 1, 0]").Require<LineRenderer>();
    // First beyond the end of the beam, then 0.4 m beside it. At 0.2 m his capsule touches it.
    StandAt({0, 0, 3});
    StandAt({0.4f, 0, 1});
    EXPECT_THAT(shown, ElementsAre());

    StandAt({0.2f, 0, 1});
    StandAt(Away, 2.7s);
    EXPECT_THAT(shown, ElementsAre(At(0.2)));
    EXPECT_FALSE(beam.IsEnabled());
    Run(0.4s);
    EXPECT_TRUE(beam.IsEnabled());
}

TEST_F(TrapTest, ACameraFiresEachTimeItIsArmedButNotAtTheFloorBelow) {
    Place("template: Traps/SecurityCamera\nposition: [0, 2.6, 0]");
    Place("template: Traps/SecurityCamera\nposition: [8, 5.8, 0]");
    StandAt({0, 0, 3}, 7s);
    // Out of the cone from 7 to 11 s. The camera is armed again at 9 s and would fire if it saw
    // him.
    StandAt({2.2f, 0, 3}, 4s);
    // Under the second camera, which hangs 3.2 m higher than the first, one storey up.
    StandAt({8, 1.2f, 3}, 1s);
    EXPECT_THAT(shown, ElementsAre(At(0), At(3), At(6)));
}

TEST_F(TrapTest, AJamFlickersThenBlindsForItsTimeAndASecondOneStartsOver) {
    for (const char* keys : {"template: Traps/Laser\nposition: [0, 1, 2]",
                             "template: Traps/SecurityCamera\nposition: [0, 2.6, 0]"}) {
        SCOPED_TRACE(keys);
        Object& trap = Place(keys);
        // A laser shows its state by its line, a camera by its cone.
        const auto isLit = [&] {
            const auto* beam = trap.Find<LineRenderer>();
            return beam ? beam->IsEnabled() : trap.FindChild("Swivel/Cone")->IsActive();
        };
        shown.clear();
        trap.Require<IJammable>().Jam(10);
        player->SetPosition({0, 0, 3});
        EXPECT_FALSE(isLit());
        // The jam darkens it at once, but the flicker lights it again for a moment before it goes
        // dark for good.
        EXPECT_TRUE(RunUntil(isLit, 0.2s));
        Run(5s);

        trap.Require<IJammable>().Jam(10);
        Run(1.5s);
        // Still dark 10.3 s after the second jam, so the 10 s do not include the flicker. The
        // first jam alone would have ended about 5 s earlier.
        EXPECT_FALSE(RunUntil(isLit, 8.8s));
        EXPECT_THAT(shown, ElementsAre());
        EXPECT_TRUE(RunUntil([&] { return !shown.empty(); }, 1.3s));
        Destroy(trap);
        // Lets the alarm run out, or the next trap's firing would merge into it and not be listed.
        StandAt(Away, 3s);
    }
}

}  // namespace
}  // namespace nightlark
