#include "check/safe_start.h"

#include <algorithm>
#include <vector>

#include "core/flow/player_initial_point.h"
#include "core/services/service_locator.h"
#include "core/static_data/enemy_static_data.h"
#include "core/static_data/static_data_service.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace nightlark::playtest {
namespace {

constexpr float EyeHeight = 1.6f;             // a guard's eyes above his feet
constexpr float TargetHeight = 1.0f;          // where he looks for the hero, above the hero's feet
constexpr float MostHeightDifference = 1.5f;  // further up or down, the hero is on another floor
constexpr Vec3 MeshReach{0.2f, 0.5f, 0.2f};
constexpr float ArrivalReach = 0.3f;  // metres

/// Whether a guard standing here sees the hero at the start. Doors may stand open.
bool Sees(Vec3 place, Vec3 start) {
    return std::abs(place.y - start.y) <= MostHeightDifference &&
           !Physics::IsLineBlocked(place + WorldUp * EyeHeight, start + WorldUp * TargetHeight,
                                   LayerMask().With(Layer::Named("Default")));
}

/// Whether he walks right onto the place, not only as near as he can.
bool Reaches(Vec3 from, Vec3 place) {
    const NavigationPath way = Navigation::FindPath(from, place, Walker::Agent);
    return way.isComplete && glm::distance(way.corners.back(), place) < ArrivalReach;
}

/// The places near where the hero walks from which a guard would see the start.
std::vector<Vec3> PlacesThatSee(const Territory& territory, Vec3 start) {
    std::vector<Vec3> places;
    for (const Vec3& feet : territory.OnFoot()) {
        if (const auto place = Navigation::NearestPoint(feet, MeshReach);
            place && Sees(*place, start)) {
            places.push_back(*place);
        }
    }
    return places;
}

}  // namespace

void ProveSafeStart(const LevelStaticData& level, const Territory& territory, Faults& faults) {
    // The hero is sent back to the first spawn point that a search finds.
    const auto* start = FindInScene<PlayerInitialPoint>();
    if (!start) {
        return;
    }
    // A chasing guard sees the hero at any distance, and goes on for as long as he does. So a chase
    // that the hit interrupts ends by the guard's memory only if no place that he can walk to looks
    // on the start.
    const Vec3 at = start->Owner().Position();
    const std::vector<Vec3> places = PlacesThatSee(territory, at);
    const auto& staticData = ServiceLocator::Container().Registered<IStaticDataService>();
    for (const EnemySpawnerData& guard : level.EnemySpawners) {
        if (!staticData.ForEnemy(guard.TypeId)) {
            continue;
        }
        const auto threat = std::ranges::find_if(
            places, [&](Vec3 place) { return Reaches(guard.Position, place); });
        if (threat != places.end()) {
            faults.Add(start->Owner(),
                       fmt::format("a guard may walk to {}, {:.1f} m from the start, and see it",
                                   Written(*threat), glm::distance(*threat, at)));
        }
    }
}

}  // namespace nightlark::playtest
