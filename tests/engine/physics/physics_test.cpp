/*
 * Checks the physics world: ray and overlap queries, trigger events and moving bodies. Thing
 * builds an object from a name, layer, position and components, and Crate and Zone are shorthands
 * on top of it. Queries must answer for the poses as they are at that moment, while trigger events
 * and body motion need frames to run. ContactLog records entries and exits by name, so tests
 * compare whole sequences and notice events that should not have come.
 */
#include "engine/physics/physics.h"

#include "engine/modelling/model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_body.h"
#include "support/solids_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactLog final : public Component {
public:
    std::vector<std::string> lines;
    // Counted apart from the lines, since a stay repeats for as long as the contact lasts.
    int stays = 0;
    Event<const std::string&> Entered;

private:
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("+" + other.Owner().Name());
        Entered.Raise(other.Owner().Name());
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.Owner().Name()); }
};

class PhysicsTest : public SolidsTest {
protected:
    Object& Thing(const std::string& name, const std::string& layer, Vec3 position,
                  const std::string& components) {
        return Build(fmt::format("name: {}\nlayer: {}\nposition: {}\ncomponents: {{{}}}", name,
                                 layer, Written(position), components));
    }

    PhysicsBody& Crate(Vec3 position, float size = 0.2f) {
        return Thing("Crate", "Item", position,
                     fmt::format("BoxCollider: {{size: {}}}, PhysicsBody: {{}}", size))
            .Require<PhysicsBody>();
    }

    ContactLog& Zone(const std::string& layer = "Trigger") {
        return Thing("Zone", layer, {}, "BoxCollider: {size: 2, isTrigger: true}")
            .Add<ContactLog>();
    }
};

TEST_F(PhysicsTest, RaysHitTheNearestColliderOfEveryShapeWhereItIsNow) {
    Content::Current().Provide("Models/Cube", "kind: Model\nparts: [{box: [1, 1, 1]}]");
    // A wall behind the target, which a query that did not pick the nearest hit could return.
    Block({-5, -5, 8}, {5, 5, 9});
    for (const char* collider : {"BoxCollider: {size: 1}", "SphereCollider: {}",
                                 "CapsuleCollider: {}", "MeshCollider: {model: Models/Cube}",
                                 "MeshCollider: {model: Models/Cube, isConvex: true}",
                                 "BoxCollider: {}, ModelRenderer: {model: Models/Cube}"}) {
        SCOPED_TRACE(collider);
        Object& target = Thing("Target", "Default", {9, 0, 0}, collider);
        // Made off to the side, then moved and doubled in size without a frame in between, so the
        // ray must see the new pose. The front then lies at 4 - 1 = 3, just out of reach of the
        // 2.9 m ray.
        target.SetPosition({0, 0, 4});
        target.SetLocalScale(Vec3(2));

        const std::optional<RayHit> hit = Physics::CastRay({{}, WorldForward}, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->Owner(), &target);
        EXPECT_THAT(hit->point, IsWithin(0.02f, Vec3(0, 0, 3)));
        EXPECT_THAT(hit->normal, IsWithin(0.05f, -WorldForward));
        EXPECT_FALSE(Physics::CastRay({{}, WorldForward}, 2.9f));
        Destroy(target);
    }
}

TEST_F(PhysicsTest, RaysHeedMasksAndTriggersAndSkipWhatTheyStartIn) {
    // The ray starts inside all three of these shapes and must report none of them.
    Thing("Around", "Default", {},
          "BoxCollider: {size: 1}, SphereCollider: {}, CapsuleCollider: {}");
    Thing("Barrier", "Barrier", {0, 0, 2}, "BoxCollider: {size: 1}");
    Thing("Shelf", "Interactable", {0, 0, 4}, "BoxCollider: {size: 1, isTrigger: true}");
    Thing("Wall", "Default", {0, 0, 6}, "BoxCollider: {size: 1}");
    const auto firstHit = [](LayerMask mask, Triggers triggers) {
        return Physics::CastRay({{}, WorldForward}, 20, mask, triggers)
            .value()
            .collider->Owner()
            .Name();
    };

    EXPECT_EQ(firstHit(LayerMask::All(), Triggers::Hit), "Barrier");
    EXPECT_EQ(firstHit(Physics::DefaultRayMask(), Triggers::Hit), "Shelf");
    EXPECT_EQ(firstHit(Physics::DefaultRayMask(), Triggers::Ignore), "Wall");
    // The wall's face is at 5.5, between the two ends tried. The shelf at 4 is a trigger and does
    // not block the line.
    EXPECT_FALSE(Physics::IsLineBlocked({}, {0, 0, 5.4f}, Physics::DefaultRayMask()));
    EXPECT_TRUE(Physics::IsLineBlocked({}, {0, 0, 5.6f}, Physics::DefaultRayMask()));
}

TEST_F(PhysicsTest, ASphereFindsWhatItTouchesUpToTheBuffersSize) {
    // Its nearest corner is (1.5, 1.5, 1.5), about 2.6 m away. It overlaps the box around the
    // sphere but not the sphere itself.
    Thing("Corner", "Enemy", {2, 2, 2}, "BoxCollider: {size: 1}");
    Thing("Other layer", "Item", {}, "BoxCollider: {size: 1}");
    for (const char* name : {"First", "Second", "Third"}) {
        Thing(name, "Enemy", {2.4f, 0, 0}, "CapsuleCollider: {}");
    }

    std::array<Collider*, 2> found{};
    // Three capsules reach to 1.9 m and would count, but the buffer holds two, so the call fills
    // it and answers 2.
    ASSERT_EQ(Physics::OverlapSphere({}, 2, found, LayerMask().With(Layer::Named("Enemy"))), 2U);
    EXPECT_EQ(found[0]->Owner().Name(), "First");
    EXPECT_EQ(found[1]->Owner().Name(), "Second");
}

TEST_F(PhysicsTest, AnOverlapCanBeAskedToBeDeeperThanAContact) {
    Thing("Below box", "Item", {}, "BoxCollider: {size: 1}");
    Thing("Below capsule", "Item", {5, 0, 0}, "BoxCollider: {size: 1}");
    Object& box = Thing("Box", "Item", {}, "BoxCollider: {size: 1}");
    Object& capsule = Thing("Capsule", "Item", {}, "CapsuleCollider: {}");
    const struct {
        float sunk;  // metres into the one below
        bool touches;
        // Faces that just meet count as touching. Asked for more than 0.02 m of depth, a contact
        // sunk by 0.01 drops out and one sunk by 0.1 stays.
        bool isDeeper;
    } cases[] = {
        {-0.01f, false, false}, {0, true, false}, {0.01f, true, false}, {0.1f, true, true}};
    for (const auto& one : cases) {
        // Both upper shapes have their lowest point at 0.5 - sunk, and the boxes below end at 0.5.
        box.SetPosition({0, 1 - one.sunk, 0});
        capsule.SetPosition({5, 1.5f - one.sunk, 0});
        for (const Object* thing : {&box, &capsule}) {
            const Collider& collider = thing->Require<Collider>();
            // The flag compares as 0 or 1, so this also checks that a collider does not find
            // itself.
            EXPECT_EQ(collider.Overlapping().size(), one.touches) << thing->Name() << one.sunk;
            EXPECT_EQ(collider.Overlapping(0.02f).size(), one.isDeeper)
                << thing->Name() << one.sunk;
        }
    }
}

TEST_F(PhysicsTest, TriggersReportExactEntriesStaysAndExitsToBothSides) {
    ContactLog& zone = Zone("PlayerTrigger");
    // Lies inside the zone throughout but never appears in its log, as a zone on this layer does
    // not report items.
    Crate({});
    // The zone's edge is at 1 and the ball's radius 0.5. On each axis they overlap, but the corner
    // is about 0.57 m from the centre of the ball, so they do not touch.
    Object& ball = Thing("Ball", "Player", {1.4f, 0, 1.4f}, "SphereCollider: {}");
    const ContactLog& own = ball.Add<ContactLog>();
    Run(0.1s);
    EXPECT_THAT(zone.lines, IsEmpty()) << "only their bounds overlap";

    ball.SetPosition({1.4f, 0, 0});
    // The query sees the new position at once, whereas the entry is logged only after running.
    EXPECT_THAT(zone.Require<Collider>().Overlapping(), ElementsAre(ball.Find<Collider>()));
    Run(1s);
    ball.SetPosition({3, 0, 0});
    Run(0.1s);
    EXPECT_THAT(zone.lines, ElementsAre("+Ball", "-Ball"));
    EXPECT_THAT(own.lines, ElementsAre("+Zone", "-Zone"));
    EXPECT_NEAR(zone.stays, 49, 1);
}

TEST_F(PhysicsTest, WhatIsSwitchedOffOrDestroyedInsideGivesNoExit) {
    Floor();
    PhysicsBody& crate = Crate({0, 0.1f, 0});
    // Long enough for the crate to fall asleep before the zone appears around it.
    Run(4s);
    const ContactLog& zone = Zone();
    Run(0.1s);
    EXPECT_THAT(zone.lines, ElementsAre("+Crate")) << "it sees a body that is asleep";

    crate.Require<Collider>().SetEnabled(false);
    Run(0.1s);
    // Switching the collider back on counts as a new entry, which gives the second "+Crate".
    // Neither switching off nor destroying adds a "-Crate".
    crate.Require<Collider>().SetEnabled(true);
    Run(0.1s);
    Destroy(crate.Owner());
    Run(0.1s);
    EXPECT_THAT(zone.lines, ElementsAre("+Crate", "+Crate"));
}

TEST_F(PhysicsTest, AFastTriggerMeetsTheThinWallBeforeWhatStandsBehindIt) {
    Thing("Guard", "Enemy", {0, 0, 3}, "CapsuleCollider: {}");
    Thing("Wall", "Default", {0, 0, 2}, "BoxCollider: {size: [4, 4, 0.02]}");
    Object& dart =
        Thing("Dart", "Projectile", {}, "SphereCollider: {radius: 0.02, isTrigger: true}");
    // Kept outside the dart, whose own log goes away with it at the first hit.
    std::vector<std::string> heard;
    dart.Add<ContactLog>().Entered.SubscribeForever([&](const std::string& name) {
        heard.push_back(name);
        Destroy(dart);
    });

    // A single jump of 3 m lands on the guard, past a wall only 2 cm thick. The path between has
    // to be swept, and in order, for the wall to be heard first.
    dart.SetPosition({0, 0, 3});
    Run(0.1s);
    EXPECT_THAT(heard, ElementsAre("Wall"));
}

TEST_F(PhysicsTest, BodiesStackFallAsleepAndWakeWhenTheirSupportGoes) {
    Floor(100);
    PhysicsBody& lower = Crate({0, 0.3f, 0}, 0.4f);
    const Object& upper = Crate({0, 0.8f, 0}).Owner();
    Run(5s);
    // The lower crate is 0.4 high and half of the upper one is 0.1, so its centre rests at 0.5.
    EXPECT_THAT(upper.Position(), IsWithin(0.02f, Vec3(0, 0.5f, 0)));
    const std::uint32_t atRest = upper.PoseVersion();
    Run(1s);
    // An unchanged version means the pose was not written at all during that second, so the body
    // is asleep.
    EXPECT_EQ(upper.PoseVersion(), atRest);

    // Kinematic, so that the lower crate stays in place without a collider instead of falling
    // through the floor.
    lower.SetKinematic(true);
    lower.Require<Collider>().SetEnabled(false);
    Run(2s);
    EXPECT_NEAR(upper.Position().y, 0.1f, 0.01f);
    EXPECT_NEAR(lower.Owner().Position().y, 0.2f, 0.01f);
}

TEST_F(PhysicsTest, AnImpulseMovesABodySmoothlyAndNeverThroughAThinWall) {
    Floor();
    Block({-9, 0, 3}, {9, 9, 3.03f});
    PhysicsBody& crate = Crate({0, 5, -9}, 0.05f);
    crate.AddImpulse({0, 0, 3});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.Owner().Position().z;
        RunFrames();
        // The impulse gives 3 m/s, so each frame should advance by 0.05 m. A pose that jumped from
        // one physics step to the next would be uneven.
        EXPECT_NEAR(crate.Owner().Position().z - before, 3.0f / 60, 0.003f);
    }

    // At 60 m/s the crate covers 1 m a frame, against a wall 3 cm thick.
    for (const float speed : {8.0f, 23.0f, 60.0f}) {
        crate.Owner().SetPosition({0, 1.5f, 0});
        crate.SetVelocity({0, 0, speed});
        Run(1.5s);
        EXPECT_LT(crate.Owner().Position().z, 3) << speed;
        EXPECT_GT(crate.Owner().Position().y, 0) << speed;
    }
}

TEST_F(PhysicsTest, AHullStandsWhereItIsPutAndComesToRestAfterAThrow) {
    Content::Current().Provide("Models/Vase",
                               "kind: Model\nparts: [{cylinder: [0.08, 0.35], on: [0, 0, 0]}]");
    Floor(100);
    Object& vase = Thing("Vase", "Item", {3, 0.05f, 3}, "PhysicsBody: {}");
    vase.Add<MeshCollider>(Content::Current().Load<Model>("Models/Vase"), true);
    Run(4s);
    // The model's origin is at the base of the cylinder, so standing on the floor means y = 0.
    EXPECT_THAT(vase.Position(), IsWithin(0.015f, Vec3(3, 0, 3)));
    EXPECT_GT(vase.Up().y, 0.999f);

    vase.Require<PhysicsBody>().AddImpulse({5, 3, 1});
    Run(8s);
    const std::uint32_t atRest = vase.PoseVersion();
    Run(1s);
    // A round hull could rock or roll on without end; it has to be asleep by now.
    EXPECT_EQ(vase.PoseVersion(), atRest);
    EXPECT_THAT(vase.Position(), IsWithin(4.0f, Vec3(8, 0, 4)));
}

TEST_F(PhysicsTest, ADoorDoesNotSqueezeABodyThroughTheWall) {
    Floor();
    Block({-3, 0, 1}, {3, 3, 1.1f});
    const Object& crate = Crate({0, 0.1f, 0.7f}).Owner();
    Object& door = Thing("Door", "Door", {0, 1, 0}, "BoxCollider: {size: [2, 2, 0.05]}");
    // Lets the crate settle before the door starts to move.
    Run(3s);

    // The door ends about 1.5 cm from the wall, where a crate 0.2 m wide cannot fit. The crate has
    // to be pushed along, yet its centre must stay on this side of z = 1.
    for (float z = 0; z < 0.97f; z += 0.02f) {
        door.SetPosition({0, 1, z});
        RunFrames();
    }
    Run(1s);
    EXPECT_GT(crate.Position().z, 0.75f);
    EXPECT_LT(crate.Position().z, 1);
}

}  // namespace
}  // namespace nightlark
