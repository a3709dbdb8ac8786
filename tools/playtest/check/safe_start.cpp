#include "check/safe_start.h"

#include <array>

#include "core/flow/player_initial_point.h"
#include "core/services/service_locator.h"
#include "core/static_data/enemy_static_data.h"
#include "core/static_data/static_data_service.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "security/traps/laser_alarm_trap.h"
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

/// Where the feet of a guard may be on the way, every half metre.
void AddWalk(Vec3 from, Vec3 to, std::vector<Vec3>& places) {
    const NavigationPath path = Navigation::FindPath(from, to);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 start = path.corners[i - 1];
        const Vec3 way = path.corners[i] - start;
        const int steps = std::max(1, static_cast<int>(glm::length(way) / Spacing));
        for (int step = 0; step <= steps; ++step) {
            places.push_back(start + way * (static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
}

/// Whether a hero standing here is inside one of the trap's volumes or across its beam.
bool Notices(const TrapBase& trap, Vec3 feet) {
    if (const auto* laser = trap.Find<LaserAlarmTrap>()) {
        const Object& head = laser->Owner();
        const Ray beam{head.Position(), head.Forward()};
        const std::optional<RayHit> end =
            Physics::CastRay(beam, laser->MaxDistance(), LayerMask().With(Layer::Named("Default")),
                             Triggers::Ignore);
        const float length = end ? end->distance : laser->MaxDistance();
        const float along = std::clamp(glm::dot(feet - beam.origin, beam.direction), 0.0f, length);
        const Vec3 nearest = beam.At(along);
        const bool isAtHeight = nearest.y >= feet.y && nearest.y <= feet.y + HeroHeight;
        return isAtHeight &&
               glm::length(Vec2(nearest.x - feet.x, nearest.z - feet.z)) <= HeroRadius;
    }
    std::array<Collider*, 32> found{};
    for (const float height : {HeroRadius, HeroHeight / 2, HeroHeight - HeroRadius}) {
        const std::size_t count = Physics::OverlapSphere(feet + WorldUp * height, HeroRadius, found,
                                                         LayerMask::All(), Triggers::Hit);
        for (std::size_t i = 0; i < count; ++i) {
            if (found[i]->IsTrigger() && found[i]->Owner().IsUnder(trap.Owner())) {
                return true;
            }
        }
    }
    return false;
}

/// Where a hero can stand and be noticed by the trap: the places to which it sends the guards.
std::vector<Vec3> AlarmPlaces(const TrapBase& trap) {
    std::vector<Vec3> places;
    const Vec3 centre = trap.Owner().Position();
    for (float x = -TrapReach; x <= TrapReach; x += Spacing) {
        for (float z = -TrapReach; z <= TrapReach; z += Spacing) {
            for (const float y : {-3.0f, 0.0f}) {
                const std::optional<Vec3> feet =
                    Navigation::NearestPoint(centre + Vec3(x, y, z), FloorReach);
                if (feet && Notices(trap, *feet)) {
                    places.push_back(*feet);
                }
            }
        }
    }
    return places;
}

/// Where the guard may stand: on his patrol, on the way from it to each alarm, and at the alarms.
std::vector<Vec3> WatchPlaces(const EnemySpawnerData& guard,
                              const std::vector<std::vector<Vec3>>& alarms) {
    std::vector<Vec3> ring;
    const auto& waypoints = guard.PatrolWaypoints;
    AddWalk(guard.Position, waypoints.empty() ? guard.Position : waypoints.front().Position, ring);
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        AddWalk(waypoints[i].Position, waypoints[(i + 1) % waypoints.size()].Position, ring);
    }
    std::vector<Vec3> places = ring;
    for (const std::vector<Vec3>& alarm : alarms) {
        places.insert(places.end(), alarm.begin(), alarm.end());
        if (!alarm.empty() && !ring.empty()) {
            const Vec3 nearest = *std::ranges::min_element(
                ring, {}, [&](Vec3 place) { return glm::distance(place, alarm.front()); });
            AddWalk(nearest, alarm.front(), places);
        }
    }
    return places;
}

/// What would bring a guard from one of these places to the hero at the start, if anything.
std::optional<std::string> Threat(const std::vector<Vec3>& places, const EnemyStaticData& record,
                                  Vec3 start) {
    const LayerMask walls = LayerMask().With(Layer::Named("Default"));
    // A guard who loses the hero goes on for his chase memory, at chase speed.
    const float chaseReach = record.ChaseSpeed() * record.ChaseMemoryTime();
    for (const Vec3& place : places) {
        // A guard who is chasing sees at any distance, and doors may stand open.
        if (!Physics::IsLineBlocked(place + WorldUp * EyeHeight, start + WorldUp * TargetHeight,
                                    walls)) {
            return "a guard sees the start from " + Written(place);
        }
        if (glm::distance(place, start) >= chaseReach) {
            continue;
        }
        const NavigationPath way = Navigation::FindPath(place, start);
        if (way.isComplete && way.Length() < chaseReach) {
            return fmt::format("a guard at {} is {:.1f} m from the start, within a chase",
                               Written(place), way.Length());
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
        alarms.push_back(AlarmPlaces(*trap));
    }
    const auto& staticData = ServiceLocator::Container().Registered<IStaticDataService>();
    for (const EnemySpawnerData& guard : level.EnemySpawners) {
        const EnemyStaticData* record = staticData.ForEnemy(guard.TypeId);
        if (!record) {
            continue;
        }
        if (const std::optional<std::string> threat =
                Threat(WatchPlaces(guard, alarms), *record, start->Owner().Position())) {
            faults.Add(start->Owner(), *threat);
        }
    }
}

}  // namespace nightlark::playtest
