/*
 * Answers what the hero can do by trying the places that a Territory lists, one after another,
 * until one works. CanUse and CanWalkTo go through the places on foot, while FindThrowOut also
 * tries those he has to jump onto. These three only measure and cast rays, so he stays where he
 * is. WalkStraight drives his real capsule and leaves him where the walk ends.
 */
#include "check/reach.h"

#include <algorithm>

#include "check/staged_tree.h"
#include "core/factories/game_factory.h"
#include "driver/search.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_settings.h"
#include "gameplay/interaction/interaction_raycaster.h"
#include "gameplay/items/player_interaction.h"

namespace nightlark::playtest {
namespace {

constexpr float StepAway = 0.6f;     // metres
constexpr float Stride = 0.1f;       // metres: about what he walks in a frame
constexpr float FlightStep = 0.15f;  // seconds
constexpr int ThrowBearings = 8;
constexpr std::array ThrowPitches{0.0f, 30.0f, 50.0f, 70.0f};  // degrees up

// Taken from his present pose, so adding it to other feet assumes that he stands there in the same
// way.
Vec3 EyeOffset(const Object& hero) {
    return hero.FindInChildren<Camera>()->Owner().Position() - hero.Position();
}

/// A point's flight, up to the first thing that it meets.
struct Flight {
    const Territory& territory;
    LayerMask solids;
    float gravity = 0;

    bool Leaves(Vec3 start, Vec3 velocity) const {
        std::vector<Vec3> arc{start};
        // An arc that never gets outside sinks below the lowest floor in the end, which stops the
        // loop.
        while (!territory.IsOutside(arc.back())) {
            if (arc.back().y < territory.LowestFloor()) {
                return false;
            }
            // Half the pull makes each step exact for a parabola. With a gravity of 10, a level
            // throw sinks 0.1125 m in the first step and 0.3375 m in the second: 0.45 m after 0.3
            // s, as the formula gives.
            const Vec3 pull = -WorldUp * (gravity * FlightStep);
            arc.push_back(arc.back() + (velocity + pull / 2.0f) * FlightStep);
            velocity += pull;
        }
        // Backwards, since what stops it mostly stands at the far end.
        return std::adjacent_find(arc.rbegin(), arc.rend(), [&](Vec3 to, Vec3 from) {
                   // Going backwards, the later point of each pair comes first. A start that is
                   // already outside makes no pair, and so counts as leaving.
                   return Physics::IsLineBlocked(from, to, solids);
               }) == arc.rend();
    }
};

}  // namespace

float WalkStraight(Object& hero, Vec3 feet, Vec3 way, float length) {
    auto& mover = hero.Require<CapsuleMover>();
    hero.SetPosition(feet);
    mover.Move({});
    const Vec3 start = hero.Position();
    // Whole strides only, so a length of 0.25 m is walked as three strides, or 0.3 m.
    for (float walked = 0; walked < length; walked += Stride) {
        mover.Move(way * Stride);
        // Half a metre down after each stride keeps him on slopes and stairs. Without it he would
        // walk on through the air.
        mover.Move(-WorldUp * (Stride * 5));
    }
    const Vec3 moved = hero.Position() - start;
    return glm::length(Vec2(moved.x, moved.z));
}

bool CanUse(const Object& hero, const Territory& territory, const Object& target) {
    const auto& raycaster = hero.Require<InteractionRaycaster>();
    const float steepest = hero.Require<FirstPersonController>().LookXLimit();
    const Vec3 middle = MiddleOf(target);
    const Vec3 eyeOffset = EyeOffset(hero);
    return std::ranges::any_of(territory.OnFoot(), [&](Vec3 feet) {
        const Vec3 sight = middle - feet - eyeOffset;
        // The angle from straight up, taken from 90, is his pitch: 120 degrees means looking 30
        // down. Both tests are cheap and spare most of the work of casting rays.
        if (glm::length(sight) > raycaster.Distance() ||
            std::abs(90 - AngleBetween(WorldUp, sight)) > steepest) {
            return false;
        }
        const auto hit = Physics::CastRay({feet + eyeOffset, Normalized(sight)},
                                          raycaster.Distance(), raycaster.Mask());
        return hit && hit->collider->Owner().IsUnder(target);
    });
}

bool CanWalkTo(const Territory& territory, Vec3 point) {
    return std::ranges::any_of(territory.OnFoot(),
                               [&](Vec3 feet) { return glm::distance(feet, point) <= StepAway; });
}

std::optional<Vec3> FindThrowOut(const Object& hero, const Territory& territory) {
    const StagedTree item(Content::Current().Load<Template>(GameFactory::ItemPath).Root());
    const PhysicsSettings& physics = PhysicsSettings::Current();
    const Flight flight{territory, physics.MetBy(item.Root().Layer()), physics.gravity};
    // The throw force acts as an impulse: 6 on a mass of 2 gives 3 metres per second.
    const float speed =
        hero.Require<PlayerInteraction>().ThrowForce() / item.Root().Require<PhysicsBody>().Mass();
    const Vec3 hand = EyeOffset(hero) + WorldUp * territory.JumpHeight();

    // The velocities are the same from every place, so the 32 of them, 8 bearings by 4 pitches,
    // are worked out once.
    std::vector<Vec3> throws;
    for (int bearing = 0; bearing < ThrowBearings; ++bearing) {
        for (const float pitch : ThrowPitches) {
            const Quat aim =
                FromEuler({-pitch, 360.0f * static_cast<float>(bearing) / ThrowBearings, 0});
            throws.push_back(aim * WorldForward * speed);
        }
    }
    for (const Vec3& feet : territory.Places()) {
        const auto leaves = [&](Vec3 velocity) { return flight.Leaves(feet + hand, velocity); };
        if (std::ranges::any_of(throws, leaves)) {
            return feet;
        }
    }
    return std::nullopt;
}

}  // namespace nightlark::playtest
