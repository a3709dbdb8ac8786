/*
 * Checks path finding and the agents that follow paths, on a floor furnished with walls, stairs
 * and keep-out zones. FindPath is asked directly for whole and partial routes. Agents get a
 * destination, find their path as frames run, and are then judged by where they end up. Arrives is
 * the common way to wait for them.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_agent.h"
#include "support/solids_test.h"

namespace nightlark {
namespace {

class NavigationTest : public SolidsTest {
protected:
    NavigationTest() { Floor(8); }

    /// Across the whole floor at z = 0, with a doorway 1 m wide.
    void WallWithDoorwayAt(float x) {
        Block({-8, 0, -0.1f}, {x - 0.5f, 3, 0.1f});
        Block({x + 0.5f, 0, -0.1f}, {8, 3, 0.1f});
        Block({x - 0.5f, 2.1f, -0.1f}, {x + 0.5f, 3, 0.1f});
    }

    NavigationAgent& AgentAt(Vec3 position) {
        return Build("components: {NavigationAgent: {speed: 4}}\nposition: " + Written(position))
            .Require<NavigationAgent>();
    }

    bool Arrives(const NavigationAgent& agent) {
        // A pending path is ruled out first, because until it is found the remaining distance says
        // nothing about the new goal.
        return RunUntil(
            [&] { return !agent.IsPathPending() && agent.RemainingDistance() <= 0.15f; });
    }
};

TEST_F(NavigationTest, AnAgentWalksThroughADoorwayAndUpTheStairs) {
    WallWithDoorwayAt(-4.03f);
    // A closed door fills the doorway, but its layer must not keep the agent from planning a way
    // through.
    Block({-4.6f, 0, -0.03f}, {-3.4f, 2.1f, 0.03f}, "layer: Door");
    Stairs({3, 0, 1.5f});
    Block({-4, 2.8f, 5.7f}, {4, 3, 8});
    NavigationAgent& agent = AgentAt({0, 0, -4});

    agent.SetDestination({-2, 3, 7});
    EXPECT_TRUE(agent.IsPathPending());
    RunFrames();
    EXPECT_FALSE(agent.IsPathPending());
    // The straight line is only about 11.6 m, so 22 shows that the route goes round by the doorway
    // and the stairs.
    EXPECT_NEAR(agent.RemainingDistance(), 22, 2);

    ASSERT_TRUE(Arrives(agent));
    Run(0.5s);
    EXPECT_THAT(agent.Owner().Position(), IsWithin(0.15f, Vec3(-2, 3, 7)));
    EXPECT_NEAR(agent.Owner().Position().y, 3, 0.005f);
    // The stairs lie near x = 3 and the goal at x = -2, so the agent arrives facing along negative
    // x.
    EXPECT_LT(agent.Owner().Forward().x, -0.9f);
    EXPECT_EQ(agent.Velocity(), Vec3());

    // The same spot on the floor below: the agent is already there on the map, and must go by
    // height to find its way back down.
    agent.SetDestination({-2, 0, 7});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(agent.Owner().Position(), IsWithin(0.2f, Vec3(-2, 0, 7)));
}

TEST_F(NavigationTest, AnUnreachableGoalGivesThePartialPath) {
    Block({-8, 0, -0.1f}, {8, 3, 0.1f});
    EXPECT_TRUE(Navigation::FindPath({0, 0, -5}, {3, 0, -2}, Walker::Agent).isComplete);
    EXPECT_FALSE(Navigation::FindPath({0, 0, -5}, {0, 0, 5}, Walker::Agent).isComplete);
    EXPECT_FALSE(Navigation::FindPath({0, 0, -5}, {40, 0, -5}, Walker::Agent).isComplete);
    // A start off the floor gives no corners at all, whereas a goal off the floor merely gives an
    // incomplete path.
    EXPECT_TRUE(Navigation::FindPath({40, 0, -5}, {0, 0, -5}, Walker::Agent).corners.empty());

    NavigationAgent& agent = AgentAt({0, 0, -5});
    agent.SetDestination({0, 0, 5});
    // The remaining distance runs to the end of the partial path, so the agent counts as arrived
    // although the goal lies behind the wall.
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(agent.Owner().Position().z, -0.5f, 0.2f);
}

TEST_F(NavigationTest, AgentsStopAtTheEdgeOfAKeepOutThatAScriptedWalkCrosses) {
    const Object& keepOut = Build(
        "position: [0, 0, 2]\nrotation: [0, 30, 0]\n"
        "components: {NavigationKeepOut: {center: [0, 1, 0], size: [30, 3, 2]}}");
    // The zone is 2 m deep and centred on its object, so its near edge has the local z of -1.
    // Adding 1 makes the depth 0 at that edge and 2 at the far one, whatever the rotation.
    const auto depthIn = [&](const NavigationAgent& agent) {
        return 1 + (glm::inverse(keepOut.LocalToWorld()) * Vec4(agent.Owner().Position(), 1)).z;
    };
    const Vec3 from{0, 0, -5};
    const Vec3 beyond{0, 0, 6};
    EXPECT_TRUE(Navigation::FindPath(from, beyond, Walker::Anyone).isComplete);
    EXPECT_FALSE(Navigation::FindPath(from, beyond, Walker::Agent).isComplete);

    NavigationAgent& agent = AgentAt(from);
    agent.SetDestination(beyond);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(depthIn(agent), 0, 0.15f);

    // This goal is the centre of the zone, so the agent has to stay at the edge again.
    agent.SetDestination({0, 0, 2});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(depthIn(agent), 0, 0.15f);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndATeleportedOneFindsANewOne) {
    NavigationAgent& agent = AgentAt({0, 0, -6});
    agent.SetTurnsBody(false);
    agent.SetDestination({6, 0, -6});
    Run(0.5s);
    agent.SetStopped(true);
    // Takes away the speed left over, so that the position read next is where it stays.
    agent.SetVelocity({});
    const Vec3 halted = agent.Owner().Position();
    Run(1s);
    EXPECT_EQ(agent.Owner().Position(), halted);
    EXPECT_NEAR(agent.RemainingDistance(), 6 - halted.x, 0.05f);

    agent.Owner().SetPosition({6, 0, 6});
    agent.SetStopped(false);
    RunFrames();
    // From z = 6 to the old goal at z = -6 is 12 m, which shows a path from the new place.
    EXPECT_NEAR(agent.RemainingDistance(), 12, 0.1f);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_EQ(agent.Owner().Forward(), WorldForward);
}

TEST_F(NavigationTest, AgentsGiveWayInTheOpenAndNeverJamADoorway) {
    WallWithDoorwayAt(0);
    NavigationAgent& first = AgentAt({-5, 0, 4});
    NavigationAgent& second = AgentAt({5, 0, 4});
    first.SetDestination({5, 0, 4});
    second.SetDestination({-5, 0, 4});
    // RunUntil answers whether the two ever came closer than 0.45 m within four seconds, so false
    // is the good outcome.
    EXPECT_FALSE(RunUntil(
        [&] { return glm::distance(first.Owner().Position(), second.Owner().Position()) < 0.45f; },
        4s));

    // Now they meet head-on in a doorway 1 m wide, and both must still get through.
    first.Owner().SetPosition({0, 0, -3});
    second.Owner().SetPosition({0, 0, 3});
    first.SetDestination({0, 0, 3});
    second.SetDestination({0, 0, -3});
    EXPECT_TRUE(Arrives(first));
    EXPECT_TRUE(Arrives(second));
}

}  // namespace
}  // namespace nightlark
