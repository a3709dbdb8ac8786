/*
 * Strips an entered level of its guards and loose items, wakes its chests, and then runs the
 * proofs one after another. Most of them share one Territory, built from the hero after the first
 * view has put him back at his start. A way out of the world ends the run early, and the loot
 * trials come last. Faults are laid to the object or level that the content would have to change.
 */
#include "check/level_proofs.h"

#include "check/first_view.h"
#include "check/flights.h"
#include "check/loot_trials.h"
#include "check/reach.h"
#include "check/safe_start.h"
#include "core/factories/game_factory.h"
#include "core/flow/player_initial_point.h"
#include "core/flow/window_triggers.h"
#include "core/services/service_locator.h"
#include "core/static_data/spawn_markers.h"
#include "core/static_data/static_data_service.h"
#include "driver/search.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "gameplay/chests/loot_chest.h"
#include "gameplay/items/pickable_item.h"
#include "security/guards/enemy_ai.h"
#include "security/traps/laser_alarm_trap.h"

namespace nightlark::playtest {
namespace {

constexpr float NearEnough = 0.4f;  // metres between a waypoint and where a guard stops

template <class T>
void DestroyAll() {
    for (const T* component : FindAllInScene<T>()) {
        Destroy(component->Owner());
    }
}

/// The hub's chest is gone once the tutorial is over.
void BringBackChests() {
    const ServiceLocator& services = ServiceLocator::Container();
    // Chests that are switched off must be asked for, or the search would miss the very ones to
    // bring back.
    for (auto* chest : FindAllInScene<LootChest>(Inactive::Include)) {
        chest->Owner().SetActive(true);
        chest->Construct(services.Registered<IGameFactory>(),
                         services.Registered<IStaticDataService>());
    }
}

// Tests the places of all objects that carry a T, and reports each one out of reach separately.
template <class T>
void ProveOnFoot(const Territory& territory, Faults& faults) {
    for (const T* goal : FindAllInScene<T>()) {
        if (!CanWalkTo(territory, goal->Owner().Position())) {
            faults.Add(goal->Owner(), "the player cannot walk here");
        }
    }
}

// Looks for a path from the guard's marker to each of its waypoints, not from one waypoint to the
// next.
void ProvePatrol(const EnemySpawnMarker& guard, Faults& faults) {
    for (const auto* waypoint : guard.Owner().FindAllInChildren<EnemyWaypoint>()) {
        const Vec3 goal = waypoint->Owner().Position();
        const NavigationPath path =
            Navigation::FindPath(guard.Owner().Position(), goal, Walker::Agent);
        // A complete path can still end beside its goal: 0.3 m off passes, 0.5 m is a fault. The
        // corners are read only once the path is known to be complete.
        if (!path.isComplete || glm::distance(path.corners.back(), goal) > NearEnough) {
            faults.Add(waypoint->Owner(), "the guard cannot walk here");
        }
    }
}

/// A laser notices what crosses its volume, which content stretches from lens to lens by hand: it
/// must cover the beam, from its head to the wall that the beam meets, and reach no further.
void ProveLasers(Faults& faults) {
    constexpr float Margin = 0.25f;  // metres at each end that the volume may leave out or overrun
    const LayerMask walls = LayerMask().With(Layer::Named("Default"));
    for (const LaserAlarmTrap* laser : FindAllInScene<LaserAlarmTrap>()) {
        const Object& head = laser->Owner();
        const Ray beam{head.Position(), head.Forward()};
        // Triggers are ignored, or the laser's own volume could end the beam before the wall does.
        const std::optional<RayHit> wall = Physics::CastRay(beam, 30, walls, Triggers::Ignore);
        if (!wall) {
            faults.Add(head, "the beam meets no wall");
            continue;
        }
        // Tests a point of the beam with a sphere of 1 cm. Here triggers must be hit, since the
        // volume is one, and it has to belong to this head, so that a neighbouring laser's volume
        // does not count.
        const auto covers = [&](float along) {
            std::array<Collider*, 16> found{};
            const std::size_t count = Physics::OverlapSphere(beam.At(along), 0.01f, found,
                                                             LayerMask::All(), Triggers::Hit);
            return std::any_of(found.begin(), found.begin() + count, [&](const Collider* other) {
                return other->IsTrigger() && &other->Owner() == &head;
            });
        };
        // With the wall at 2 m, the points run from 0.25 m in steps of 0.1 m and stay below 1.75
        // m; the test after the loop looks at 2.25 m, behind the wall.
        for (float along = Margin; along < wall->distance - Margin; along += 0.1f) {
            if (!covers(along)) {
                faults.Add(
                    head,
                    fmt::format("its volume leaves the beam out {:.1f} m from its head", along));
                // One gap is enough; the points after it would mostly repeat the fault.
                break;
            }
        }
        if (covers(wall->distance + Margin)) {
            faults.Add(head, "its volume reaches through the wall that ends its beam");
        }
    }
}

}  // namespace

void ProveOpenLevel(const LevelStaticData& level, Faults& faults) {
    // The proofs want the bare level. The loot trials make the items they need themselves.
    DestroyAll<EnemyAI>();
    DestroyAll<PickableItem>();
    BringBackChests();

    Object& hero = *FindPlayer();
    ProveFirstView(hero, faults);
    const Territory territory(hero);
    if (territory.WayOut()) {
        faults.Add(level, "the player can leave the world near " + Written(*territory.WayOut()));
        // The proofs below ask what lies within the territory, which means little once it runs on
        // outside the world.
        return;
    }
    // Unlike a way out, this leaves the territory sound, so the proofs go on.
    if (const std::optional<Vec3> place = FindThrowOut(hero, territory)) {
        faults.Add(level, "loot can be thrown out of the world from " + Written(*place));
    }

    ProveSafeStart(level, territory, faults);
    ProveFlights(hero, faults);
    ProveLasers(faults);
    ProveOnFoot<PlayerInitialPoint>(territory, faults);
    ProveOnFoot<FinalTrigger>(territory, faults);
    ProveOnFoot<EnemySpawnMarker>(territory, faults);
    ProveOnFoot<EnemyWaypoint>(territory, faults);
    for (const auto* guard : FindAllInScene<EnemySpawnMarker>()) {
        ProvePatrol(*guard, faults);
    }
    for (const auto* chest : FindAllInScene<LootChest>()) {
        // A chest has to be usable from somewhere in the territory, which is a different question
        // from walking to its position.
        if (!CanUse(hero, territory, chest->Owner())) {
            faults.Add(chest->Owner(), "the player cannot get at it");
        }
    }
    TryLoot(level, hero, territory, faults);
}

}  // namespace nightlark::playtest
