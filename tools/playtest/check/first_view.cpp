/*
 * Casts one level ray from the hero's eyes and then walks him the same way, to prove that he
 * starts facing a house with free ground before him. Faults are laid to the starting point, since
 * that is what has to be moved or turned.
 */
#include "check/first_view.h"

#include <algorithm>

#include "check/reach.h"
#include "core/flow/player_initial_point.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/physics.h"
#include "engine/render/building.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace nightlark::playtest {
namespace {

constexpr float Sight = 60;        // metres
constexpr float ClearWalk = 2.5f;  // metres that he tries to walk
constexpr float WalkedEnough = 2;

}  // namespace

void ProveFirstView(Object& hero, Faults& faults) {
    const auto* point = FindInScene<PlayerInitialPoint>();
    const std::vector<Building*> houses = FindAllInScene<Building>();
    // A level without a starting point or a house has nothing to prove here.
    if (!point || houses.empty()) {
        return;
    }
    const Object& start = point->Owner();
    const Object& eyes = hero.FindInChildren<Camera>()->Owner();
    const Vec3 ahead = Flattened(eyes.Forward());
    const std::optional<RayHit> seen = Physics::CastRay(
        {eyes.Position(), ahead}, Sight, Physics::DefaultRayMask(), Triggers::Ignore);
    if (!seen) {
        faults.Add(start, "the player starts looking at no house");
    } else if (std::ranges::none_of(houses, [&](const Building* house) {
                   // Only the first thing hit counts, so a fence in front of the house is a fault.
                   return seen->collider->Owner().IsUnder(house->Owner());
               })) {
        faults.Add(start, "the player starts looking at " + seen->collider->Owner().Path() +
                              ", not at the house");
    }

    const Vec3 home = hero.Position();
    // He tries 2.5 m and passes from 2 m; held after 1.5 m, he is reported.
    if (const float walked = WalkStraight(hero, home, Normalized(ahead), ClearWalk);
        walked < WalkedEnough) {
        faults.Add(start,
                   fmt::format("the player is held {:.1f} m ahead of where he starts", walked));
    }
    // The proofs that follow start from the hero, so he must stand where he was.
    hero.SetPosition(home);
    hero.Require<CapsuleMover>().Move({});
}

}  // namespace nightlark::playtest
