/*
 * Builds a two-storey house from a YAML plan and checks it through physics: line queries probe the
 * walls, openings and floors, and a capsule walked in small steps tries the stairs and the
 * railing. The last test passes faulty plans and expects a ContentError that tells the problem.
 * Plans give x and z, so height is the y of the points here.
 */
#include "engine/physics/capsule_mover.h"
#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

class BuildingTest : public SceneTest {
protected:
    void BuildHouse() {
        Build(R"(
            components:
              Building:
                storeys:
                  - rooms:
                      - {name: Hall, area: [0, 0, 4, 8], floor: oak, walls: cream}
                      - {name: Study, area: [4, 0, 8, 4], floor: oak, walls: cream}
                    openings: [{door: [4, 2]}, {window: [6, 0]}]
                    stairs: [{area: [0.1, 1.5, 1.6, 6], up: North, steps: oak}]
                  - level: 3.2
                    rooms: [{name: Attic, area: [0, 0, 4, 8], floor: oak, walls: cream}])");
    }

    // Each of the 100 steps also pushes 0.05 down, so that the capsule keeps to floors and stairs.
    // The result falls short of the way if something stops it.
    static Vec3 Walk(CapsuleMover& mover, Vec3 way) {
        for (int step = 0; step < 100; ++step) {
            mover.Move(way / 100.0f - WorldUp * 0.05f);
        }
        return mover.Owner().Position();
    }
};

TEST_F(BuildingTest, OnlyDoorwaysLetThingsThrough) {
    BuildHouse();
    const auto isBlocked = [](Vec3 from, Vec3 to) {
        return Physics::IsLineBlocked(from, to, LayerMask::All());
    };
    EXPECT_FALSE(isBlocked({3, 2, 2.45f}, {5, 2, 2.45f}));
    EXPECT_TRUE(isBlocked({3, 2, 2.55f}, {5, 2, 2.55f}));
    EXPECT_TRUE(isBlocked({3, 2.2f, 2}, {5, 2.2f, 2}));
    EXPECT_TRUE(isBlocked({6, 1.5f, 1}, {6, 1.5f, -1}));
    EXPECT_TRUE(isBlocked({3, 1, 4}, {3, 5, 4}));
}

TEST_F(BuildingTest, StairsLeadUpAndTheirWellIsRailed) {
    BuildHouse();
    auto& mover = Build("position: [0.85, 0, 0.6]\nlayer: Player\ncomponents: {CapsuleMover: {}}")
                      .Require<CapsuleMover>();
    // The factor drops z, leaving the side drift and the height climbed to be compared.
    EXPECT_LT(glm::distance(Walk(mover, {0, 0, 7.5f}) * Vec3(1, 1, 0), Vec3(0.85f, 3.2f, 0)), 0.1f);

    Walk(mover, {2, 0, 0});
    Walk(mover, {0, 0, -3.5f});
    // Unhindered, this would end near x = 0.85, over the stairs, whose area reaches to x = 1.6.
    const Vec3 atRailing = Walk(mover, {-2, 0, 0});
    EXPECT_GT(atRailing.x, 1.9f);
    EXPECT_NEAR(atRailing.y, 3.2f, 0.1f);
}

TEST_F(BuildingTest, RejectsPlansThatCannotBeBuilt) {
    const std::string room = "{name: A, area: [0, 0, 4, 4], floor: oak, walls: oak}";
    // In turn: a door in mid-room, an arch 0.5 from its wall's end, rooms that share x from 3 to
    // 4, and an area whose x runs from 4 down to 0.
    const std::pair<std::string, const char*> cases[] = {
        {"rooms: [" + room + "], openings: [{door: [2, 2]}]", "not within a wall"},
        {"rooms: [" + room + "], openings: [{arch: [3.5, 0]}]", "not within a wall"},
        {"rooms: [" + room + ", {name: B, area: [3, 0, 6, 4], floor: oak, walls: oak}]", "overlap"},
        {"rooms: [{name: A, area: [4, 0, 0, 4], floor: oak, walls: oak}]", "smaller numbers first"},
    };
    for (const auto& [storey, problem] : cases) {
        const std::string yaml = "components: {Building: {storeys: [{" + storey + "}]}}";
        EXPECT_THAT([&] { Build(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace nightlark
