/*
 * Moves a capsule body through walls, stairs, ramps, doors and triggers and checks where it ends
 * up. Walk stands in for the player's code: it keeps a falling speed, adds it to the wanted
 * velocity and calls Move once per step. That speed lives in the fixture and carries over between
 * calls, so a test can start a jump by setting it. StandAt places the body and lets it settle
 * before each trial.
 */
#include "engine/physics/capsule_mover.h"

#include "engine/physics/colliders.h"
#include "support/solids_test.h"

namespace nightlark {
namespace {

/// Writes down the names of what enters it, and may send them on.
class Gate final : public Component {
public:
    std::vector<std::string>* entries = nullptr;
    std::function<void()> sendOn;

private:
    void OnTriggerEnter(Collider& /*other*/) override {
        entries->push_back(Owner().Name());
        if (sendOn) {
            sendOn();
        }
    }
};

class CapsuleMoverTest : public SolidsTest {
protected:
    CapsuleMoverTest() { Floor(100); }

    void StandAt(Vec3 position) {
        mover.SetEnabled(false);
        mover.Owner().SetPosition(position);
        mover.SetEnabled(true);
        // Half a second without walking lets it drop onto what is below and become grounded.
        Walk({}, 0.5f);
    }

    /// Moves as the player's body does, and answers how many frames it spent in the air.
    int Walk(Vec3 velocity, float seconds, float step = 1.0f / 60) {
        int airborne = 0;
        // Rounded, since a quotient such as 2 / (1 / 60) may come out just under 120 and lose a
        // frame.
        for (long frame = 0; frame < std::lround(seconds / step); ++frame) {
            // On the ground a downward speed is dropped but an upward one kept, so a jump can
            // leave the ground. In the air the speed falls by 20 m/s each second.
            fall = mover.IsGrounded() ? std::max(fall, 0.0f) : fall - 20 * step;
            mover.Move((velocity + WorldUp * fall) * step);
            airborne += mover.IsGrounded() ? 0 : 1;
        }
        return airborne;
    }

    Vec3 Feet() const { return mover.Owner().Position(); }

    CapsuleMover& mover =
        Build("layer: Player\ncomponents: {CapsuleMover: {}}").Require<CapsuleMover>();
    float fall = 0;
};

TEST_F(CapsuleMoverTest, SlidesAlongAWallOfManyPiecesAndRestsInTheCorner) {
    // Nine blocks form one flat wall, whose seams must not catch the body as it slides along.
    for (float z = -1; z < 8; ++z) {
        Block({1, 0, z}, {1.2f, 3, z + 1});
    }
    Block({-5, 0, 8}, {5, 3, 8.2f});
    StandAt({});

    EXPECT_EQ(Walk({3, 0, 3}, 2), 0);
    // The wall at x = 1 stops the body 0.3 m short, its radius, while z still gets the full 3 * 2
    // = 6.
    EXPECT_THAT(Feet(), IsWithin(0.005f, Vec3(0.7f, 0, 6)));

    Walk({3, 0, 3}, 1);
    // Checked after each single frame, so that any trembling in the corner shows.
    for (int frame = 0; frame < 30; ++frame) {
        Walk({3, 0, 3}, 1.0f / 60);
        ASSERT_THAT(Feet(), IsWithin(0.003f, Vec3(0.7f, 0, 7.7f)));
    }
}

TEST_F(CapsuleMoverTest, TakesStairsUpAndDownWithoutLeavingTheGroundAtAnyPace) {
    Stairs({0, 0, 1});
    Block({-2, 2.8f, 5.2f}, {2, 3, 9});

    // Each run covers 8 m. The slow pace moves under 7 mm a frame, the last one 1.33 m a frame.
    for (const auto& [speed, step] :
         {std::pair{4.0f, 1.0f / 60}, {0.4f, 1.0f / 60}, {4.0f, 1.0f / 3}}) {
        SCOPED_TRACE(fmt::format("{} m/s, {} s a frame", speed, step));
        StandAt({});
        EXPECT_EQ(Walk({0, 0, speed}, 8 / speed, step), 0);
        EXPECT_THAT(Feet(), IsWithin(0.02f, Vec3(0, 3, 8)));
        EXPECT_EQ(Walk({0, 0, -speed}, 8 / speed, step), 0);
        EXPECT_THAT(Feet(), IsWithin(0.02f, Vec3()));
    }
}

TEST_F(CapsuleMoverTest, StandsStillOnARampAndWalksOverItsTriangles) {
    // Two triangles rise 3 m over 4 m. The walk ends at z = 4, so at (4 - 1) * 0.75 = 2.25 m,
    // having crossed their shared edge at z = 3.
    CreateObject("Ramp").Add<MeshCollider>(
        std::vector<Vec3>{{-1, 0, 1}, {-1, 3, 5}, {1, 3, 5}, {-1, 0, 1}, {1, 3, 5}, {1, 0, 1}});
    StandAt({});
    EXPECT_EQ(Walk({0, 0, 2}, 2), 0);
    const Vec3 onRamp = Feet();
    EXPECT_THAT(onRamp, IsWithin(0.1f, Vec3(0, 2.25f, 4)));

    Walk({}, 5);
    EXPECT_THAT(Feet(), IsWithin(0.001f, onRamp));
}

TEST_F(CapsuleMoverTest, ClimbsNeitherAHighLedgeNorASteepSlope) {
    Block({-1, 0, 1}, {1, 0.4f, 3});
    // A slab tilted by 60 degrees, standing beside the ledge for the second round of the loop.
    Block({9, -0.1f, -2}, {11, 0.1f, 6}, "rotation: [-60, 0, 0]");

    for (const float x : {0.0f, 10.0f}) {
        StandAt({x, 0, 0});
        Walk({0, 0, 4}, 2);
        EXPECT_LT(Feet().y, 0.05f) << x;
        EXPECT_LT(Feet().z, 2) << x;
    }
}

TEST_F(CapsuleMoverTest, JumpsUpToTheCeilingAndFallsOffLedges) {
    Block({-1, 0, -1}, {1, 1, 1});
    Block({-1, 3, -1}, {1, 3.2f, 1});
    StandAt({0, 1, 0});

    mover.Move({0, 5, 0});
    EXPECT_FALSE(mover.IsGrounded());
    // The ceiling is at 3 m and the body is 1.8 m tall, so its feet stop at 1.2.
    EXPECT_NEAR(Feet().y, 1.2f, 0.002f);

    // The drop of 1 m from the block alone takes about 0.32 s, or 19 frames.
    EXPECT_GT(Walk({3, 0, 0}, 2), 15);
    EXPECT_THAT(Feet(), IsWithin(0.3f, Vec3(6, 0, 0)));
}

TEST_F(CapsuleMoverTest, ASwingingDoorPushesItButNotThroughTheWall) {
    Block({-3, 0, 1}, {3, 3, 1.1f});
    Object& door = Build(R"(
        layer: Door
        position: [-0.5, 0, 0]
        components: {BoxCollider: {size: [2, 2, 0.05], center: [1, 1, 0]}})");
    StandAt({0.6f, 0, 0.4f});

    for (float angle = 0; angle > -90; angle -= 3) {
        door.SetRotation(FromEuler({0, angle, 0}));
        Walk({}, 1.0f / 60);
        // The wall face is at z = 1, which leaves the centre of the body at most 0.7 plus a small
        // tolerance.
        ASSERT_LT(Feet().z, 0.705f) << angle;
        ASSERT_NEAR(Feet().y, 0, 0.01f) << angle;
    }
    EXPECT_GT(glm::distance(Feet(), Vec3(0.6f, 0, 0.4f)), 0.2f);
}

TEST_F(CapsuleMoverTest, RandomWalkingAmongClutterNeverEndsInsideASolid) {
    // A fixed seed, so that a failing leg can be repeated.
    Random random(7);
    for (int i = 0; i < 40; ++i) {
        const Vec3 at(random.Range(-5, 5), 0, random.Range(-5, 5));
        const Vec3 half(random.Range(0.05f, 0.6f), random.Range(0.1f, 1.5f),
                        random.Range(0.05f, 0.6f));
        const Vec3 turn(i % 3 == 0 ? random.Range(0, 60) : 0, random.Range(0, 90), 0);
        Block(at - half, at + half, "rotation: " + Written(turn));
    }
    StandAt({0, 3, 0});
    // One centimetre slimmer and shorter at each end than the body, so that mere contact does not
    // count as being inside a solid.
    Object& core = Build(R"(
        layer: Projectile
        components: {CapsuleCollider: {radius: 0.29, height: 1.78, center: [0, 0.9, 0]}})");

    for (int leg = 0; leg < 400; ++leg) {
        // Half the current position is subtracted, which draws the walk back towards the middle of
        // the clutter.
        const Vec3 heading = Flattened(random.InsideUnitSphere() * 5.0f - Feet() * 0.5f);
        // On every seventh leg, if grounded, it jumps.
        fall = mover.IsGrounded() && leg % 7 == 0 ? 5 : fall;
        Walk(heading, 0.4f);
        // Upward speed left from a jump must not carry on into the next leg.
        fall = std::min(fall, 0.0f);
        core.SetPosition(Feet());
        ASSERT_THAT(core.Require<Collider>().Overlapping(), testing::IsEmpty()) << leg;
    }
}

TEST_F(CapsuleMoverTest, EntersTheTriggersOnItsWayBeforeItsMoveReturnsAndThoseOfAHooksWalkAfter) {
    std::vector<std::string> entries;
    const auto gate = [&](const std::string& name, float z) -> Gate& {
        Gate& made =
            Build(fmt::format("name: {}\nlayer: PlayerTrigger\nposition: [0, 1, {}]\n"
                              "components: {{BoxCollider: {{size: 0.5, isTrigger: true}}}}",
                              name, z))
                .Add<Gate>();
        made.entries = &entries;
        return made;
    };
    gate("Near", 1);
    // Moves the body again from inside the hook, while the outer Move is still under way. That
    // takes it from z = 2 to 4, into the third gate.
    gate("Far", 2).sendOn = [&] { mover.Move({0, 0, 2}); };
    gate("Beyond", 4);
    RunFrames();
    StandAt({});

    mover.Move({0, 0, 2});
    // The nested move has already reached Beyond, but its entry is reported only once frames run.
    EXPECT_THAT(entries, testing::ElementsAre("Near", "Far"));
    EXPECT_THAT(Feet(), IsWithin(0.01f, Vec3(0, 0, 4)));
    Run(0.1s);
    EXPECT_THAT(entries, testing::ElementsAre("Near", "Far", "Beyond"));
}

}  // namespace
}  // namespace nightlark
