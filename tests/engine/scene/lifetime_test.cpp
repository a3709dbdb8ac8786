/*
 * Checks when component hooks, listeners, routines and tweens run, and that they end with the
 * object that owns them. A test component writes each hook it receives into a diary shared by the
 * whole application, and tests take the diary to compare the order. Other tests count calls in
 * local variables that their callbacks capture, then destroy, disable or unload the owner and
 * check that the counts stand still.
 */
#include "engine/tween/tween.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

/// Writes its hooks into the diary, under its object's name.
class Witness final : public Component {
public:
    using Component::Listen;

    std::function<void()> onDestroy;

private:
    // The diary is shared, so entries of several objects stand in the order in which their hooks
    // really ran.
    void Note(const char* hook) const { PerApplication<Diary>().push_back(Owner().Name() + hook); }

    void OnCreate() override { Note(" create"); }
    void OnEnable() override { Note(" enable"); }
    void Start() override { Note(" start"); }
    void Update() override { Note(" update"); }
    void OnDisable() override { Note(" disable"); }
    void OnPause(bool paused) override { Note(paused ? " pause" : " resume"); }
    // The note is written first, so whatever the callback causes comes later in the diary.
    void OnDestroy() override {
        Note(" destroy");
        if (onDestroy) {
            onDestroy();
        }
    }
};

// The first step runs inside StartRoutine itself, and later ones once a frame. The function is
// taken by value so that it lives in the coroutine's own frame; a reference to the caller's
// temporary would dangle after the first suspension.
Routine EachFrame(std::function<void()> step) {
    while (true) {
        step();
        co_await NextFrame{};
    }
}

Routine WaitTwice(float seconds, int* waits) {
    for (int i = 0; i < 2; ++i) {
        co_await Seconds{seconds};
        ++*waits;
    }
}

// The 10 is added only when the inner routine has wholly ended, so the count goes 1, 2, 12 and
// shows whether the outer routine really waited.
Routine WaitInside(float seconds, int* waits) {
    co_await WaitTwice(seconds, waits);
    *waits += 10;
}

class LifetimeTest : public SceneTest {
protected:
    LifetimeTest() {
        registry.AddComponents<Witness>();
        Content::Current().Provide(
            "Scenes/Next", "{kind: Scene, objects: [{name: new, components: {Witness: {}}}]}");
    }

    static Witness& NewWitness(const std::string& name = "a") {
        return CreateObject(name).Add<Witness>();
    }
    // Leaves the diary empty, so the next check sees only the hooks that ran since this one.
    static Diary TakeDiary() { return std::exchange(PerApplication<Diary>(), {}); }
};

TEST_F(LifetimeTest, HooksRunInTheirOrderAndWaitForAnInactiveObject) {
    Object& root = Build(R"(
        name: a
        components: {Witness: {}}
        children:
          - {name: b, components: {Witness: {}}}
          - {name: c, active: false, components: {Witness: {}}})");
    // Both objects are created before either is enabled. The inactive c gets no hook at all, not
    // even create.
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "b create", "a enable", "b enable"));
    EXPECT_EQ(FindAllInScene<Witness>().size(), 2);
    EXPECT_EQ(FindAllInScene<Witness>(Inactive::Include).size(), 3);

    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "b start", "a update", "b update"));

    root.FindChild("b")->SetActive(false);
    EXPECT_THAT(TakeDiary(), ElementsAre("b disable"));

    const Ref<Object> child = root.FindChild("b");
    // A parent's destroy hook can still reach its children; they go after it.
    root.Require<Witness>().onDestroy = [&] { EXPECT_TRUE(child); };
    Destroy(root);
    // No frame has run since Destroy, so its hooks run at once. There is no "b disable", because b
    // was already inactive, and nothing from c, which never woke.
    EXPECT_THAT(TakeDiary(), ElementsAre("a disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_THAT(FindAllInScene<Witness>(Inactive::Include), IsEmpty());
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPose) {
    Object& parent = Build("position: [1, 2, 3]\nrotation: [0, 90, 0]\nscale: 2");
    Object& child = CreateObject("child");
    child.SetPosition({1, 2, 5});

    child.SetParent(&parent);

    EXPECT_NEAR(glm::distance(child.Position(), Vec3(1, 2, 5)), 0, 1e-5);
    // In world space the child is (0, 0, 2) away from its parent. Undoing the turn of 90 degrees
    // makes that (-2, 0, 0), and undoing the scale of 2 makes it (-1, 0, 0).
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(-1, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(child.Forward().z, 1, 1e-5);
    EXPECT_EQ(child.Scale(), Vec3(1));
}

TEST_F(LifetimeTest, MovingAmongItsSiblingsReordersThemAndRenewsItsPose) {
    Object& parent = CreateObject("parent");
    for (const char* name : {"a", "b", "c"}) {
        CreateObject(name).SetParent(&parent);
    }
    Object& moved = *parent.FindChild("b");
    const auto names = [&] {
        std::string order;
        for (const Object* child : parent.Children()) {
            order += child->Name();
        }
        return order;
    };
    const std::uint32_t pose = moved.PoseVersion();
    moved.MoveToLastSibling();
    EXPECT_EQ(names(), "acb");
    EXPECT_NE(moved.PoseVersion(), pose);
}

TEST_F(LifetimeTest, AListenerMayDestroyItsOwnerAndThenHearsNoMore) {
    Event<> event;
    Witness& witness = NewWitness();
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        // Both listeners belong to one owner, so whichever runs first silences the other within
        // the same Raise. The count is raised after Destroy on purpose: the running callback must
        // outlive its owner.
        witness.Listen(event, [&] {
            Destroy(witness.Owner());
            ++calls;
        });
    }

    event.Raise();
    RunFrames();
    event.Raise();

    EXPECT_EQ(calls, 1);
}

TEST_F(LifetimeTest, ARoutineMayDestroyItsOwnerOrStopOrRestartItself) {
    Witness& doomed = NewWitness();
    int doomedSteps = 0;
    // The owner dies during the first step, before StartRoutine returns, so the handle that comes
    // back is already stopped.
    const RoutineHandle suicide = doomed.StartRoutine(EachFrame([&] {
        Destroy(doomed.Owner());
        ++doomedSteps;
    }));
    EXPECT_FALSE(suicide.IsRunning());

    Witness& owner = NewWitness();
    RoutineHandle handle;
    int firstSteps = 0;
    int secondSteps = 0;
    handle = owner.StartRoutine(EachFrame([&] {
        // The restart waits for the second step, because during the first one the outer assignment
        // to handle is still to come and would overwrite the new handle. Over three frames the
        // second routine steps at its start in frame 1, then in frames 2 and 3, which makes 3.
        if (++firstSteps == 2) {
            handle.Stop();
            handle = owner.StartRoutine(EachFrame([&] { ++secondSteps; }));
        }
    }));
    RunFrames(3);

    EXPECT_EQ(doomedSteps, 1);
    EXPECT_EQ(firstSteps, 2);
    EXPECT_EQ(secondSteps, 3);
    owner.Owner().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(LifetimeTest, WaitsNestAndRunOnGameTime) {
    int waits = 0;
    NewWitness().StartRoutine(WaitInside(0.5f, &waits));
    Run(0.5s);
    EXPECT_EQ(waits, 1);

    // Two seconds pass with game time standing still, so the second wait of half a second must not
    // end.
    Time::SetScale(0);
    Run(2s);
    EXPECT_EQ(waits, 1);

    Time::SetScale(1);
    Run(0.5s);
    EXPECT_EQ(waits, 12);
}

TEST_F(LifetimeTest, SuspendedTimeAndLongFramesNeverEnterAStep) {
    NewWitness();
    RunFrames();
    TakeDiary();
    const double before = Time::Now();

    device.Post(PauseChange{true});
    Run(5s);
    device.Post(PauseChange{false});
    RunFrames();
    // The five seconds of pause bring no update. The first frame after it does update, but adds
    // nothing to game time, while real time went on counting.
    EXPECT_THAT(TakeDiary(), ElementsAre("a pause", "a resume", "a update"));
    EXPECT_EQ(Time::Now(), before);
    EXPECT_GT(Time::Real(), 5);

    device.frameTime = 9;
    RunFrames();
    // A frame of 9 seconds is cut down to a step of a third of a second.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
}

TEST_F(LifetimeTest, ASceneLoadEndsEverythingButWhatIsKept) {
    Event<> event;
    int ticks = 0;
    int keptTicks = 0;
    Witness& old = NewWitness("old");
    old.Listen(event, [&] { ++ticks; });
    old.StartRoutine(EachFrame([&] { ++ticks; }));
    // Makes a new object under one that is already being destroyed, which the scene load has to
    // cope with.
    old.onDestroy = [&] { CreateObject("made while dying", &old.Owner()).Add<Witness>(); };
    // The load must kill this tween without completing it; completion would fail the test.
    TweenValue(old, 0, 1, 60, [&](float) { ++ticks; }).OnComplete([] { FAIL(); });
    Witness& kept = NewWitness("kept");
    KeepAcrossScenes(kept.Owner());
    kept.StartRoutine(EachFrame([&] { ++keptTicks; }));
    std::string announced;
    kept.Listen(World::Current().ActiveSceneChanged, [&](const auto& name) { announced = name; });

    const auto load = World::Current().LoadScene("Next");
    RunFrames();
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    // Counting starts afresh once the load is done, so a single tick from the old listener,
    // routine or tween shows up as a failure.
    ticks = keptTicks = 0;
    event.Raise();
    RunFrames(3);

    EXPECT_EQ(announced, "Next");
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(keptTicks, 3);
    const auto isNamed = [](const char* name) { return testing::Property(&Object::Name, name); };
    EXPECT_THAT(World::Current().Roots(), ElementsAre(isNamed("kept"), isNamed("new")));
}

}  // namespace
}  // namespace nightlark
