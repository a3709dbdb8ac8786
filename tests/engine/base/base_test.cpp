/*
 * Tests the basic types on their own, without a scene or a device: references that notice a dead
 * object, events that change while they are raised, rotations, random numbers and JSON. The tests
 * share nothing but the small Thing type.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"

namespace nightlark {
namespace {

using testing::ElementsAre;

struct Thing : Referent {};

TEST(RefTest, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Thing>();
    const Ref<Thing> stale = first.get();
    const SlotId slot = first->Slot();
    first.reset();

    Thing second;
    // The rest proves something only if the new object really took over the old slot. The stale
    // Ref must then tell the two apart by more than the index.
    ASSERT_EQ(second.Slot().index, slot.index);
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Ref<Thing>(&second).Get(), &second);
    EXPECT_DEATH(stale->IsAlive(), "empty Ref");
}

TEST(EventTest, ListenersMayLeaveJoinAndRaiseDuringARaise) {
    Event<int> event;
    std::vector<std::string> heard;
    Subscription first;
    Subscription second;
    Subscription late;
    const auto note = [&](const std::string& who) {
        // `who` is copied because the string passed in is gone by the time a listener runs.
        return [&heard, who](int value) { heard.push_back(who + std::to_string(value)); };
    };
    first = event.Subscribe([&](int value) {
        // Leaving before raising again is also what keeps this listener from calling itself
        // without end.
        first.Cancel();
        second.Cancel();
        late = event.Subscribe(note("late"));
        event.Raise(value + 1);
    });
    second = event.Subscribe(note("second"));
    const Subscription third = event.Subscribe(note("third"));

    event.Raise(1);

    // The inner raise of 2 finishes first and reaches third and late. The outer raise of 1 then
    // goes on to third, but skips second, which has left, and late, which joined after it began.
    EXPECT_THAT(heard, ElementsAre("third2", "late2", "third1"));
}

TEST(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    const Subscription first = event->Subscribe([&] {
        // The listener still uses its captures after this, so its closure has to outlive the
        // event. Both subscriptions also end after the event is gone.
        event.reset();
        ++calls;
    });
    const Subscription second = event->Subscribe([&] { ++calls; });

    event->Raise();

    EXPECT_EQ(calls, 1);
}

TEST(MathTest, AnglesFollowTheAxesOfTheGame) {
    EXPECT_NEAR((FromEuler({0, 90, 0}) * WorldForward).x, 1, 1e-5);
    EXPECT_NEAR((FromEuler({90, 0, 0}) * WorldForward).y, -1, 1e-5);
    EXPECT_NEAR(ToEuler(LookRotation({-1, 0, 0})).y, 270, 1e-3);
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_NEAR(glm::distance(ToEuler(FromEuler({-20, 200, 30})), Vec3(340, 200, 30)), 0, 1e-3);

    // With a pitch of 90 or -90, many sets of angles give one rotation, so rotations are compared
    // instead. The absolute value is needed because a quaternion and its negative are the same
    // rotation.
    for (const Vec3& angles : {Vec3(90, 40, 10), Vec3(-90, 40, 10), Vec3(120, -30, 250)}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5);
    }
}

TEST(RandomTest, ASeedRepeatsItsNumbersButNeverAnId) {
    Random first(7);
    Random second(7);
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(first.Value(), second.Value());
        ids.insert(NewGuid());
    }
    EXPECT_EQ(ids.size(), 100);
    EXPECT_THAT(*ids.begin(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(JsonTest, KeepsOrderAndAlwaysWritesValidText) {
    const std::string text = R"({"z":1,"a":[true,null,0.5],"m":{"ключ":"\n\"x"}})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    // Written with the digits a float needs, not those of its double, 0.10000000149.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json(std::numeric_limits<float>::infinity()).Dump(), "null");
    EXPECT_TRUE(Json::Parse(Json("bad \xFF byte").Dump()));
}

TEST(JsonTest, RefusesWhatItCannotRepresent) {
    EXPECT_FALSE(Json::Parse("{\"a\":"));
    // Nesting this deep must be refused before it exhausts the stack.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_EQ(Json::Parse("1e2")->AsInt(), 100);
    EXPECT_FALSE(Json::Parse("1.5")->AsInt());
    // One more than an int can hold. The text is valid JSON, and only the conversion comes back
    // empty.
    EXPECT_FALSE(Json::Parse("2147483648")->AsInt());
    EXPECT_FALSE(Json::Parse("1e60")->AsFloat());
}

}  // namespace
}  // namespace nightlark
