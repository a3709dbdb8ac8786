/*
 * Runs short playtest scripts against the game and checks both what the commands do and what a
 * failing line says. Play executes a script in the session at hand, so state such as the scene,
 * the save and the hero's place carries over from one call to the next. A failure surfaces as an
 * exception, which is why many scripts need no further check.
 */
#include "support/played_test.h"

namespace nightlark {
namespace {

using playtest::Failure;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ScriptTest : public PlayedTest {
protected:
    /// A wall across the yard at z = 3 with a door of that template in it.
    void EnterWalledYard(const std::string& door) {
        // The halves end at x = -0.5 and 0.5, which leaves a doorway of 1 m for the gate.
        EnterYard(R"(
            {name: Left, static: true, components: {BoxCollider: {size: [15, 3, 0.2], center: [-8, 1.5, 3]}}},
            {name: Right, static: true, components: {BoxCollider: {size: [15, 3, 0.2], center: [8, 1.5, 3]}}},
            {name: Gate, position: [0, 0, 3], template: )" +
                  door + "}");
    }
};

TEST_F(ScriptTest, AFailedLineSaysWhereItIsWhatWasExpectedAndWhatWasThere) {
    Play(R"(save {"_money": 77, "Tutorial": {"IsCompleted": true}})"
         "\nawait control MoveStick");
    // Pairs a line that must fail with a part of its message: what was found instead, or why the
    // line makes no sense.
    const std::pair<const char*, const char*> cases[] = {
        {"expect saved _money > 77", "it is 77"},
        {"expect no text 77", "the texts are:\n  77"},
        {"await scene Moon within 1", "the scene is Hub"},
        {"expect event hub_entered with floor 2", "hub_entered"},
        {"tap Nothing", "MoveStick"},
        {"walk Nowhere", "has none"},
        {"walk 0,40,0", "navigation mesh"},
        {"teleport nan,0,0", "has none"},
        {"teleport 1,0,2,5", "has none"},
        {"dance", "no command"},
        {"wait soon", "expected seconds"},
        {"restart twice", "end of the line"}};
    for (const auto& [line, finding] : cases) {
        const std::string script = fmt::format("# A comment.\n\n{}", line);
        EXPECT_THAT([&] { Play(script); },
                    ThrowsMessage<Failure>(
                        AllOf(HasSubstr(fmt::format("script:3: {}", line)), HasSubstr(finding))));
    }
}

TEST_F(ScriptTest, AnEventCountsOnceAndARestartKeepsOnlyWhatWasSaved) {
    // Awaiting an event uses it up, so the next line finds none until the restart enters the hub
    // again. The half second of walking is not saved and is lost, while the tutorial's completion
    // is kept.
    Play(R"(
        save {"_money": 77, "Tutorial": {"IsCompleted": true}}
        await event hub_entered
        expect no event hub_entered
        await control MoveStick
        hold D 0.5
        expect not near PlayerInitialPoint 1
        restart
        await event hub_entered
        expect near PlayerInitialPoint 0.1
        expect saved Tutorial.IsCompleted = true)");
}

TEST_F(ScriptTest, EnteringTheOpenLevelLeavesTheHeroWhereHeIs) {
    EnterYard("");
    // The yard is already open. Loading it again would put the hero back at his start, away from
    // 5,0,5.
    Play(R"(
        teleport 5,0,5
        enter Yard
        expect count PlayerHealth 1
        expect near 5,0,5 0.2)");
}

TEST_F(ScriptTest, ATextBesideAControlPicksItsRow) {
    // The text picks one Buy among the rows. The first expect uses the event up, so the second
    // proves that a single tap bought a single item.
    Play(R"(
        save {"_money": 5000, "Tutorial": {"IsCompleted": true}}
        walk "Computer spot"
        tap Buy beside "Master lockpick"
        expect event shop_item_bought with item_id lockpick_legendary
        expect no event shop_item_bought)");
}

TEST_F(ScriptTest, TheNetworkStaysOffAcrossARestart) {
    Play("network off\nrestart\nwait 1");
    EXPECT_FALSE(CurrentDevice().IsInternetReachable());
    Play("network on");
    EXPECT_TRUE(CurrentDevice().IsInternetReachable());
}

/// From a screen of 144 Hz down to the longest step that the tool takes.
constexpr std::array ToolSteps{1 / 144.0f, 1 / 60.0f, 1 / 30.0f, 0.1f, 1 / 3.0f};

TEST_F(ScriptTest, ATapTakesEffectAtEveryStep) {
    // One purchase is made per step, five in all, so the money has to last for all of them.
    Play(R"(save {"_money": 50000, "Tutorial": {"IsCompleted": true}}
            walk "Computer spot")");
    for (const float step : ToolSteps) {
        SCOPED_TRACE(fmt::format("at a step of {} s", step));
        SetFrameStep(step);
        Play("tap Buy beside \"Master lockpick\"\nexpect event shop_item_bought");
    }
}

TEST_F(ScriptTest, ThePilotAimsAndWalksAtEveryStep) {
    EnterYard("");
    for (const float step : ToolSteps) {
        SCOPED_TRACE(fmt::format("at a step of {} s", step));
        SetFrameStep(step);
        // The aims lie on opposite sides of the hero, which forces a wide turn. They need no
        // expect, as a command that fails throws out of Play.
        Play(R"(
            aim 4,1,6
            aim -3,0.5,-2
            walk 3,0,4
            expect near 3,0,4 0.35
            walk -2,0,1
            expect near -2,0,1 0.35)");
    }
}

TEST_F(ScriptTest, ThePilotOpensDoorsAndGetsAroundTheirLeaves) {
    EnterWalledYard("Props/Door");
    // The wall is at z = 3, so the first four places lie on alternating sides and the pilot must
    // go through the door between them. The last walk stays on one side and passes right along the
    // doorway.
    for (const char* place :
         {"4,0,3.6", "-4,0,2.4", "-4,0,3.6", "4,0,2.4", "1,0,3.5", "-1,0,3.5"}) {
        Play(fmt::format("walk {0}\nexpect near {0} 0.35", place));
    }
}

TEST_F(ScriptTest, ThePilotStopsAtALockedDoor) {
    EnterWalledYard("Props/LockedDoor");
    // The goal lies behind the wall. The message must name the leaf that bars the way, not merely
    // say that the walk failed.
    EXPECT_THAT([&] { Play("walk 0,0,8"); },
                ThrowsMessage<Failure>(HasSubstr("\"Gate/Leaf\" to open")));
}

}  // namespace
}  // namespace nightlark
