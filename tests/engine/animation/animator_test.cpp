/*
 * Runs an Animator on a small controller and checks its fades, events, layers, overrides and
 * curves. The fixture provides the clips and the controller as content before it builds the object
 * that refers to them by name. Tests then set parameters, let time pass, and read the outcome from
 * the arm's offset, the collected events, or the states noted by StateLog.
 */
#include "engine/animation/animator.h"

#include "support/scene_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;

class StateLog final : public StateBehaviour {
public:
    std::vector<int> ids;  // an exit is the negative id

private:
    void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) override {
        ids.push_back(state.nameId);
    }
    void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) override {
        ids.push_back(-state.nameId);
    }
};

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        registry.AddComponents<StateLog>();
        // The clips move the arm by different amounts or along different axes, so its offset tells
        // what is playing: Walk gives 1 and Run 3 on x, Strike uses y and Reach z.
        Clip("Walk",
             "loop: true, tracks: {Arm: {position: [1, 0, 0]}}, events: [{time: 0, name: Step}]");
        Clip("Run", "loop: true, tracks: {Arm: {position: [3, 0, 0]}}");
        // The events are listed out of order on purpose of the check that they arrive by time, Hit
        // before End.
        Clip("Strike", R"(tracks: {Arm: {position: {0: [0, 0, 0], 0.5: [0, 1, 0], 1: [0, 0, 0]}}},
                          events: [{time: 1, name: End}, {time: 0.5, name: Hit}])");
        Clip("Reach", "tracks: {Arm: {position: [0, 0, 2]}}, events: [{time: 0.5, text: Take}]");
        // The transition to Strike names no state to start from, so the trigger works from Idle
        // here without a line of its own. The second layer starts with no weight, and its HandClip
        // is a name that a test fills by an override.
        Content::Current().Provide("Test/Controller", R"(
            kind: AnimatorController
            parameters: {Moving: Bool, Pace: Float, Strike: Trigger, Rate: {type: Float, value: 1}}
            layers:
              - states:
                  Idle: {}
                  Move: {clips: [Test/Walk, Test/Run], blendParameter: Pace}
                  Strike: {clip: Test/Strike}
                transitions:
                  - {to: Strike, when: [Strike], duration: 0}
                  - {from: Strike, to: Idle, exitTime: 1}
                  - {from: Idle, to: Move, when: [Moving, Pace < 5], duration: 0.5}
                  - {from: Move, to: Idle, when: [not Moving], duration: 0.5}
              - weight: 0
                states: {Hand: {clip: HandClip, speedParameter: Rate}})");
        animator = &Build(R"(
            components: {Animator: {controller: Test/Controller}, StateLog: {states: [Idle, Strike]}}
            children: [{name: Arm, position: [10, 0, 0]}])")
                        .Require<Animator>();
        animator->EventReached.SubscribeForever(
            [this](const AnimationEvent& event) { events.push_back(event.name + event.text); });
    }

    static void Clip(const std::string& name, const std::string& keys) {
        Content::Current().Provide("Test/" + name,
                                   "{kind: AnimationClip, length: 1, " + keys + "}");
    }

    Vec3 ArmOffset() const {
        // The arm is built at x = 10, and clips move it relative to that place.
        return animator->Owner().FindChild("Arm")->LocalPosition() - Vec3(10, 0, 0);
    }

    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, CrossFadesBlendsAndTurnsBackWithoutAJump) {
    animator->SetBool("Moving", true);
    animator->SetFloat("Pace", 0.5f);
    Run(0.25s);
    EXPECT_TRUE(animator->IsInTransition());
    // Pace 0.5 lies midway between Walk at 1 and Run at 3, which makes 2. Half of the 0.5 s fade
    // has passed, so half of that shows.
    EXPECT_NEAR(ArmOffset().x, 1, 0.01f);

    animator->SetBool("Moving", false);
    RunFrames();
    // Starting a new fade from the full Move pose would throw the arm to 2. Staying near 1 shows
    // that the fade turns back from where it was.
    EXPECT_NEAR(ArmOffset().x, 1, 0.05f);
    Run(0.6s);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(ArmOffset(), Vec3());
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceWithEveryEventEvenInLongFrames) {
    // Steps of 0.3 s land on neither 0.5 nor 1, so both events fall inside a frame, and End falls
    // in the one that also finishes the clip.
    device.frameTime = 0.3f;
    RunFrames();
    animator->SetTrigger("Strike");
    RunFrames(12);

    EXPECT_THAT(events, ElementsAre("Hit", "End"));
    const int idle = AnimatorId("Idle");
    const int strike = AnimatorId("Strike");
    // Idle is entered before the trigger is set. The 12 frames last 3.6 s, long enough for a
    // second Strike if the trigger were not used up by the first.
    EXPECT_THAT(animator->Require<StateLog>().ids, ElementsAre(idle, -idle, strike, -strike, idle));
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsOnceALapAndNotWhilePaused) {
    animator->SetBool("Moving", true);
    Run(2.5s);
    Time::SetScale(0);
    RunFrames(100);
    // Laps begin at 0, 1 and 2 s, hence three steps in 2.5 s. The hundred frames at time scale
    // zero add none.
    EXPECT_THAT(events, ElementsAre("Step", "Step", "Step"));
}

TEST_F(AnimatorTest, ALayerPlaysAnOverrideOverTheOnesBeneathByItsWeight) {
    animator->SetBool("Moving", true);
    animator->SetFloat("Pace", 1);
    animator->ApplyOverrides({{"HandClip", &Content::Current().Load<AnimationClip>("Test/Reach")}});
    Run(1s);
    EXPECT_EQ(ArmOffset(), Vec3(3, 0, 0));
    EXPECT_THAT(events, ElementsAre()) << "a layer without weight is silent";

    animator->SetLayerWeight(1, 0.5f);
    animator->SetFloat("Rate", 3);
    animator->Play("Hand", 1);
    Run(0.2s);
    // At weight 0.5 the arm is midway between Run's (3, 0, 0) and Reach's (0, 0, 2). Rate 3
    // carries the clip to 0.6 s in 0.2 s, past the event at 0.5.
    EXPECT_EQ(ArmOffset(), Vec3(1.5f, 0, 1));
    EXPECT_THAT(events, ElementsAre("Take"));
}

TEST_F(AnimatorTest, CurvesPassThroughTheirKeysWithoutOvershooting) {
    // A steep rise followed by a nearly flat stretch is where an ordinary smooth curve would swing
    // above 1 and come back.
    Clip("Lift", "tracks: {Arm: {position: {0: 0, 0.1: 0.9, 0.5: 1, 1: 1}}}");
    const auto& clip = Content::Current().Load<AnimationClip>("Test/Lift");
    float last = 0;
    // Goes on past the clip's length of 1 to see that the last value holds.
    for (float time = 0; time < 1.2f; time += 0.01f) {
        animator->Sample(clip, time);
        ASSERT_GE(ArmOffset().y, last - 1e-6f);
        last = ArmOffset().y;
    }
    EXPECT_FLOAT_EQ(last, 1);
    animator->Sample(clip, 0.1f);
    EXPECT_FLOAT_EQ(ArmOffset().y, 0.9f);
}

TEST_F(AnimatorTest, AClipThatMovesAMissingObjectIsAFaultInTheContent) {
    EXPECT_THAT(
        [&] { Build("components: {Animator: {controller: Test/Controller}}"); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("Test/Walk moves \"Arm\"")));
}

}  // namespace
}  // namespace nightlark
