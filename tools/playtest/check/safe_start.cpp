#include "check/safe_start.h"

#include <array>
#include <limits>

#include "core/flow/player_initial_point.h"
#include "core/services/service_locator.h"
#include "core/static_data/enemy_static_data.h"
#include "core/static_data/static_data_service.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "security/traps/trap.h"
#include "security/traps/trap_base.h"

namespace nightlark::playtest {
namespace {

constexpr float Spacing = 0.5f;       // metres between the places that are tried
constexpr float EyeHeight = 1.6f;     // a guard's eyes above his feet
constexpr float TargetHeight = 1.0f;  // where he looks for the hero, above the hero's feet
constexpr float HeroRadius = 0.3f;    // metres
constexpr float HeroHeight = 1.8f;    // metres
constexpr float TrapReach = 8;        // metres around a trap in which it may notice the hero
constexpr Vec3 FloorReach{0.2f, 2, 0.2f};
constexpr float PoseInterval = 0.5f;  // seconds between the poses of a moving trap that are tried
constexpr float ArrivalReach = 0.3f;  // metres

/// Where the feet of a guard may be on the way, every half metre.
void AddWalk(Vec3 from, Vec3 to, std::vector<Vec3>& places) {
    const NavigationPath path = Navigation::FindPath(from, to, Walker::Agent);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 start = path.corners[i - 1];
        const Vec3 way = path.corners[i] - start;
        const int steps = std::max(1, static_cast<int>(glm::length(way) / Spacing));
        for (int step = 0; step <= steps; ++step) {
            places.push_back(start + way * (static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
}

/// Whether a hero standing here is inside one of the trap's volumes.
bool Notices(const Object& trap, Vec3 feet) {
    std::array<Collider*, 128> found{};
    for (const float height : {HeroRadius, HeroHeight / 2, HeroHeight - HeroRadius}) {
        const std::size_t count = Physics::OverlapSphere(feet + WorldUp * height, HeroRadius, found,
                                                         LayerMask::All(), Triggers::Hit);
        for (std::size_t i = 0; i < count; ++i) {
            if (found[i]->IsTrigger() && found[i]->Owner().IsUnder(trap)) {
                return true;
            }
        }
    }
    return false;
}

/// Where a hero can stand and be noticed by the trap: the places to which it sends the guards. A
/// trap that moves, as a camera pans, is tried in the poses of its animations.
std::vector<Vec3> AlarmPlaces(Object& trap) {
    std::vector<Vec3> floor;
    const Vec3 centre = trap.Position();
    for (float x = -TrapReach; x <= TrapReach; x += Spacing) {
        for (float z = -TrapReach; z <= TrapReach; z += Spacing) {
            for (const float y : {-3.0f, 0.0f}) {
                if (const auto feet =
                        Navigation::NearestPoint(centre + Vec3(x, y, z), FloorReach)) {
                    floor.push_back(*feet);
                }
            }
        }
    }

    std::vector<bool> isNoticed(floor.size());
    const auto look = [&] {
        for (std::size_t i = 0; i < floor.size(); ++i) {
            isNoticed[i] = isNoticed[i] || Notices(trap, floor[i]);
        }
    };
    look();
    for (Animator* animator : trap.FindAllInChildren<Animator>()) {
        for (const AnimatorController::StateLayer& layer : animator->Controller().Layers()) {
            for (const AnimatorController::State& state : layer.states) {
                for (const AnimatorController::Slot& slot : state.slots) {
                    for (float time = 0; slot.clip && time < slot.clip->Length();
                         time += PoseInterval) {
                        animator->Sample(*slot.clip, time);
                        look();
                    }
                }
            }
        }
    }

    std::vector<Vec3> places;
    for (std::size_t i = 0; i < floor.size(); ++i) {
        if (isNoticed[i]) {
            places.push_back(floor[i]);
        }
    }
    return places;
}

/// Where a guard may be.
struct Watch {
    /// Where he may catch the hero, and so be chasing him when the hero is sent back: on his round
    /// and at the alarms. A chasing guard sees at any distance.
    std::vector<Vec3> catches;
    /// On his way from his round to an alarm, where he sees only as far as his suspicion reaches.
    std::vector<Vec3> passes;
};

Watch WatchOf(const EnemySpawnerData& guard, const std::vector<std::vector<Vec3>>& alarms) {
    Watch watch;
    const auto& waypoints = guard.PatrolWaypoints;
    AddWalk(guard.Position, waypoints.empty() ? guard.Position : waypoints.front().Position,
            watch.catches);
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        AddWalk(waypoints[i].Position, waypoints[(i + 1) % waypoints.size()].Position,
                watch.catches);
    }
    for (const std::vector<Vec3>& alarm : alarms) {
        watch.catches.insert(watch.catches.end(), alarm.begin(), alarm.end());
        // An alarm may come while he is anywhere on his round.
        for (const EnemyWaypointData& waypoint : waypoints) {
            if (!alarm.empty()) {
                AddWalk(waypoint.Position, alarm.front(), watch.passes);
            }
        }
    }
    return watch;
}

/// Whether a guard standing here would see the hero at the start, if it is no further than this.
/// Doors may stand open.
bool Sees(Vec3 place, Vec3 start, float reach) {
    return glm::distance(place, start) <= reach &&
           !Physics::IsLineBlocked(place + WorldUp * EyeHeight, start + WorldUp * TargetHeight,
                                   LayerMask().With(Layer::Named("Default")));
}

/// Whether an agent walks right onto the place, not only as near as he can.
bool Reaches(Vec3 from, Vec3 place) {
    const NavigationPath way = Navigation::FindPath(from, place, Walker::Agent);
    return way.isComplete && glm::distance(way.corners.back(), place) < ArrivalReach;
}

/// A chase may end anywhere he can walk to: there he strikes, and then walks back to his round,
/// noticing what his suspicion reaches. So no place near the start from which he would see the
/// hero there may be open to him.
std::optional<std::string> NearbyThreat(const EnemySpawnerData& guard,
                                        const EnemyStaticData& record, Vec3 start) {
    const float reach = record.SuspicionRadius();
    for (float x = -reach; x <= reach; x += Spacing) {
        for (float z = -reach; z <= reach; z += Spacing) {
            const auto place = Navigation::NearestPoint(start + Vec3(x, 0, z), FloorReach);
            if (place && Sees(*place, start, reach) && Reaches(guard.Position, *place)) {
                return fmt::format("a guard may walk to {}, {:.1f} m from the start, and see it",
                                   Written(*place), glm::distance(*place, start));
            }
        }
    }
    return std::nullopt;
}

/// What would bring the guard from his round to the hero at the start, if anything.
std::optional<std::string> Threat(const Watch& watch, const EnemyStaticData& record, Vec3 start) {
    const auto sees = [&](Vec3 place, float reach) { return Sees(place, start, reach); };
    // A guard who loses the hero goes on for his chase memory, at chase speed.
    const float chaseReach = record.ChaseSpeed() * record.ChaseMemoryTime();
    for (const std::vector<Vec3>* places : {&watch.catches, &watch.passes}) {
        const float sight =
            places == &watch.catches ? std::numeric_limits<float>::max() : record.SuspicionRadius();
        for (const Vec3& place : *places) {
            if (sees(place, sight)) {
                return "a guard sees the start from " + Written(place);
            }
            if (glm::distance(place, start) >= chaseReach) {
                continue;
            }
            // A start off his mesh is as far as the end of his way and the step from there.
            const NavigationPath way = Navigation::FindPath(place, start, Walker::Agent);
            const float length = way.corners.empty()
                                     ? glm::distance(place, start)
                                     : way.Length() + glm::distance(way.corners.back(), start);
            if (length < chaseReach) {
                return fmt::format("a guard at {} is {:.1f} m from the start, within a chase",
                                   Written(place), length);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void ProveSafeStart(const LevelStaticData& level, Faults& faults) {
    // The hero is sent back to the first spawn point that a search finds.
    const auto* start = FindInScene<PlayerInitialPoint>();
    if (!start) {
        return;
    }
    std::vector<std::vector<Vec3>> alarms;
    for (const TrapBase* trap : FindAllInScene<TrapBase>()) {
        alarms.push_back(AlarmPlaces(trap->Owner()));
    }
    for (const Trap* trap : FindAllInScene<Trap>()) {
        alarms.push_back(AlarmPlaces(trap->Owner()));
    }
    const auto& staticData = ServiceLocator::Container().Registered<IStaticDataService>();
    for (const EnemySpawnerData& guard : level.EnemySpawners) {
        const EnemyStaticData* record = staticData.ForEnemy(guard.TypeId);
        if (!record) {
            continue;
        }
        const Vec3 place = start->Owner().Position();
        std::optional<std::string> threat = NearbyThreat(guard, *record, place);
        if (!threat) {
            threat = Threat(WatchOf(guard, alarms), *record, place);
        }
        if (threat) {
            faults.Add(start->Owner(), *threat);
        }
    }
}

}  // namespace nightlark::playtest
