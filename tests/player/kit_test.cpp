/*
 * Drives the animation slots, the clip blender, the hand animations, an on-screen button and the
 * state machine through small scenes and checks what they show. The fixture registers its clips
 * and controllers as in-memory content, builds the objects from YAML text, and lets a test advance
 * time before it looks. Clips are compared by address, so both sides of a comparison come from the
 * same content store. The state machine needs no scene and is followed through a string that its
 * states write to.
 */
#include "engine/device/input.h"
#include "player/kit/blender.h"
#include "player/kit/clip_slot_animator.h"
#include "player/kit/finite_state_machine.h"
#include "player/kit/hands_animations.h"
#include "support/ui_test.h"

namespace nightlark::kit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KitTest : public UiTest {
protected:
    // The three clips have the same length and the same track, one metre along X in a second. Only
    // their identity tells them apart, while the owner's position shows that one has really been
    // played.
    KitTest() {
        for (const char* name : {"Sit", "Rise", "Stand"}) {
            Provide(
                name,
                "kind: AnimationClip, length: 1, tracks: {.: {position: {0: 0, 1: [1, 0, 0]}}}");
        }
        Provide("StandUp", "kind: Animation, clip: Stand, transitions: [{clips: [Sit, Rise]}]");
        Provide("Blank", "kind: Animation");
    }

    // Adds the outer braces, so callers pass just the keys of a YAML flow mapping.
    static void Provide(const std::string& path, const std::string& keys) {
        Content::Current().Provide(path, '{' + keys + '}');
    }

    template <class T = AnimationClip>
    static const T* Load(const char* path) {
        // The address is what the tests compare, so loading a path again has to yield the same
        // object.
        return &Content::Current().Load<T>(path);
    }

    ClipSlotAnimator& BuildSlots() {
        // One layer with three interchangeable states, chosen by the integer State. The blend
        // parameters are used by no state here, but Blender is given one of them by name.
        Provide("Slots", R"(kind: AnimatorController,
            parameters: {State: Int, Blend0: Float, Blend1: Float, Blend2: Float,
                         Speed0: Float, Speed1: Float, Speed2: Float},
            layers: [{
              states: {State0: {clip: Clip0_0, speedParameter: Speed0},
                       State1: {clip: Clip1_0, speedParameter: Speed1},
                       State2: {clip: Clip2_0, speedParameter: Speed2}},
              transitions: [{to: State0, when: [State == 0]}, {to: State1, when: [State == 1]},
                            {to: State2, when: [State == 2]}]}])");
        auto& slots = Build(R"(
            components:
              Animator: {controller: Slots}
              ClipStateWatcher#0: {state: State0, states: [State0]}
              ClipStateWatcher#1: {state: State1, states: [State1]}
              ClipStateWatcher#2: {state: State2, states: [State2]}
              ClipSlotAnimator: {anim: ., defaultClip: Sit})")
                          .Require<ClipSlotAnimator>();
        // Lets the default clip start, so that a test begins with Sit already playing.
        RunFrames(2);
        return slots;
    }

    HandsAnimations& BuildHands() {
        // At rest the shoulder is at the origin, the elbow at (0, -1, 0) and the hand at (0, -1,
        // 1), so both bones are 1 m long. The goal, straight above the resting hand, is turned 90
        // degrees about Y and so faces +X, which is also the side of the bend goal.
        return Build(R"(
            components:
              ClipPlayer: {}
              ArmIk: {right: {shoulder: Arm, elbow: Arm/Elbow, hand: Arm/Elbow/Hand, goal: Goal, bendGoal: Out}}
              HandsAnimations: {anim: ., bipedIK: .}
            children:
              - {name: Goal, position: [0, 0, 1], rotation: [0, 90, 0]}
              - {name: Out, position: [5, 0, 0]}
              - name: Arm
                children: [{name: Elbow, position: [0, -1, 0], children: [{name: Hand, position: [0, 0, 1]}]}])")
            .Require<HandsAnimations>();
    }
};

TEST_F(KitTest, AnAnimationIsReachedThroughItsTransitionClips) {
    ClipSlotAnimator& slots = BuildSlots();
    // The default clip has taken slot 1. Two clips further on, in a ring of three, the index is
    // back at 0, as checked below.
    EXPECT_EQ(slots.CurrentStateInd(), 1);

    // Sit is already playing and is the first transition clip, so the way to Stand goes on from
    // Rise.
    slots.Play(Load<Animation>("StandUp"));
    EXPECT_EQ(slots.CurrentClip(), Load("Rise"));
    Run(0.8s);
    EXPECT_EQ(slots.CurrentClip(), Load("Rise"));
    // At 0.95 s Stand has taken over, before the full second of Rise is up.
    Run(0.15s);
    EXPECT_EQ(slots.CurrentClip(), Load("Stand"));
    EXPECT_EQ(slots.CurrentStateInd(), 0);

    slots.Play({Load<Animation>("StandUp"), Load<Animation>("StandUp")});
    // A clip played directly has to drop the two queued animations. If they survived, three
    // seconds would be enough for them to replace Sit.
    slots.Play(Load("Sit"), true, 1);
    Run(3s);
    EXPECT_EQ(slots.CurrentClip(), Load("Sit"));
}

TEST_F(KitTest, ABlenderSwapsAndPacesTheClipOfItsState) {
    auto& animator = BuildSlots().Require<Animator>();
    ClipOverrideList overrides(animator);
    // The last name is only a prefix: the first of the two clips set below ends up in place of
    // Clip1_0.
    const Blender blender(animator, overrides, "Blend1", "Speed1", "Clip1");

    blender.SetBlendClips(Load("Rise"), Load("Stand"));
    blender.SetSpeed(2);

    // Read through a new list, so the override must have reached the animator and not just the
    // list that the blender holds.
    EXPECT_EQ(ClipOverrideList(animator).Get("Clip1_0"), Load("Rise"));
    EXPECT_EQ(animator.GetFloat("Speed1"), 2);
}

TEST_F(KitTest, EmptyListsAndMissingClipsPlayNothing) {
    ClipSlotAnimator& slots = BuildSlots();

    // Nothing is queued yet, so there is no next clip or animation to go to.
    slots.PlayNextClip();
    slots.PlayNextAnim();
    slots.Play(nullptr, true, 1);
    slots.Play(Load<Animation>("Blank"));
    slots.PlayInstant(Load<Animation>("Blank"));
    RunFrames(2);

    EXPECT_EQ(slots.CurrentClip(), Load("Sit"));
    // Blank is an animation without a clip. Exactly one error is expected from all five calls, and
    // the default clip plays on.
    EXPECT_THAT(TakeErrors(), ElementsAre("animation.clip is null Blank"));
}

TEST_F(KitTest, TheArmFollowsItsWeights) {
    HandsAnimations& hands = BuildHands();
    const Object& elbow = *hands.Owner().FindChild("Arm/Elbow");
    const Object& hand = *elbow.FindChild("Hand");

    // Half the weight puts the hand halfway between rest and goal, at y = -0.5. Thirty frames show
    // that it stays there: if a frame started from the previous result, the hand would creep up to
    // the goal.
    hands.rightHandPosWeight = 0.5f;
    RunFrames(30);
    EXPECT_NEAR(glm::distance(hand.Position(), Vec3(0, -0.5f, 1)), 0, 1e-3);

    // Shoulder, elbow and goal now form an equilateral triangle with sides of 1 m. The elbow
    // therefore stands off the line to the goal by sin 60 = 0.866, towards the bend goal.
    hands.rightHandPosWeight = hands.rightHandRotWeight = hands.rightElbowWeight = 1;
    RunFrames();
    EXPECT_NEAR(glm::distance(hand.Position(), Vec3(0, 0, 1)), 0, 1e-3);
    EXPECT_NEAR(hand.Forward().x, 1, 1e-3);
    EXPECT_NEAR(elbow.Position().x, 0.866, 1e-3);

    hands.ResetIKWeights();
    RunFrames();
    EXPECT_NEAR(glm::distance(hand.Position(), Vec3(0, -1, 1)), 0, 1e-3);
}

TEST_F(KitTest, EachHandClipReportsItsEndOnce) {
    // Grab announces an Action at 0.25 s, long before its end. Odd moves a child named Tail, which
    // the built object does not have.
    Provide("Grab", "kind: AnimationClip, length: 1, events: [{time: 0.25, text: Action}]");
    Provide("Odd", "kind: AnimationClip, length: 1, tracks: {Tail: {position: 1}}");
    HandsAnimations& hands = BuildHands();
    std::vector<std::string_view> finished;
    // The callback writes to the local list from later frames, so the list must outlive the clips
    // played here.
    const auto play = [&](const char* name) {
        hands.Play(Load(name), 0.1f, ClipPlayer::QueueMode::Now, ClipPlayer::PlayMode::FadeOthers,
                   [&](const AnimationClip* clip) { finished.push_back(clip->Name()); });
    };

    play("Sit");
    // No frame runs between the two calls: replacing Sit reports its end at once.
    play("Rise");
    EXPECT_THAT(finished, ElementsAre("Sit"));
    Run(1.1s);
    EXPECT_NEAR(hands.Owner().Position().x, 1, 0.01);
    play("Grab");
    // Only 0.3 s of a one-second clip have passed, so the report came with the Action event. The
    // two seconds run later go past the clip's end and must not add a second one.
    Run(0.3s);
    EXPECT_THAT(finished, ElementsAre("Sit", "Rise", "Grab"));
    play("Odd");
    Run(2s);

    EXPECT_THAT(finished, ElementsAre("Sit", "Rise", "Grab", "Odd"));
    // The lacking target is reported once, not in each frame, and does not keep the clip from
    // finishing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tail")));
}

TEST_F(KitTest, AnOnScreenButtonHoldsItsVirtualButton) {
    const Object& canvas = BuildCanvas(
        "  - {name: B, components: {UiRect: {size: 100}, Image: {}, UIButton: {btnName: Jump}}}");
    Object& button = *canvas.FindChild("B");
    const Vec2 middle = ScreenRectOf(button).Center();

    Press(middle);
    EXPECT_TRUE(Input::IsButtonHeld("Jump"));
    Release(middle);
    EXPECT_FALSE(Input::IsButtonHeld("Jump"));

    Press(middle);
    // The finger is still down. Without a release on deactivation, Jump would stay held with no
    // button left to let it go.
    button.SetActive(false);
    EXPECT_FALSE(Input::IsButtonHeld("Jump"));
}

// Writes + on entry, a dot for an update and - on exit. The trace is held by reference, so it has
// to outlive the states.
struct Step : IFSMState {
    Step(std::string stepName, std::string& sharedTrace)
        : name(std::move(stepName)), trace(sharedTrace) {}
    std::string Id() const override { return name; }
    void Enter() override { trace += '+' + name; }
    void Update() override { trace += '.'; }
    void Exit() override { trace += '-' + name; }

    std::string name;
    std::string& trace;
};

// Met at the second asking if an asking is followed by an update. Updating first would meet it at
// the first.
struct SecondTime : TransitionCondition<int> {
    void UpdateCondition() override { ++updates; }
    bool IsFulfilled() override { return updates == 1; }

    int updates = 0;
};

TEST(FiniteStateMachineTest, FollowsItsConditionsIntoANestedMachine) {
    std::string trace;
    Step first("a", trace);
    Step second("b", trace);
    SecondTime condition;
    condition.toState = 1;
    FiniteStateMachine<std::string> inner("inner");
    inner.AddState("b", second, true);
    FiniteStateMachine<int> outer("outer");
    outer.AddState(0, first, true);
    // A machine is itself a state, so entering or leaving it enters or leaves its own current
    // state.
    outer.AddState(1, inner);
    outer.AddTransition(condition);

    outer.Enter();
    for (int i = 0; i < 3; ++i) {
        outer.Update();
    }
    // The answer is the id of the current state, here the nested machine's name, and not the key 1
    // or the inner state b.
    EXPECT_EQ(outer.CurrStateID(), "inner");
    outer.Exit();

    // State a gets two updates, the second of which ends in the transition. The third update
    // reaches b through the inner machine, and leaving the outer one leaves b too.
    EXPECT_EQ(trace, "+a..-a+b.-b");
    EXPECT_THAT([&] { outer.AddState(1, first); },
                testing::ThrowsMessage<std::logic_error>("State 1 already added to outer"));
}

}  // namespace
}  // namespace nightlark::kit
