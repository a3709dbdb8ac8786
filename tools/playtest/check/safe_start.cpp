#include "check/safe_start.h"

#include "core/flow/player_initial_point.h"
#include "core/services/service_locator.h"
#include "core/static_data/enemy_static_data.h"
#include "core/static_data/static_data_service.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace nightlark::playtest {
namespace {

constexpr float Spacing = 0.5f;       // metres between the places that are tried
constexpr float EyeHeight = 1.6f;     // a guard's eyes above his feet
constexpr float TargetHeight = 1.0f;  // where he looks for the hero, above the hero's feet
constexpr Vec3 FloorReach{0.2f, 2, 0.2f};
constexpr float ArrivalReach = 0.3f;  // metres

/// Whether a guard standing here sees the hero at the start. Doors may stand open.
bool Sees(Vec3 place, Vec3 start) {
    return !Physics::IsLineBlocked(place + WorldUp * EyeHeight, start + WorldUp * TargetHeight,
                                   LayerMask().With(Layer::Named("Default")));
}

/// Whether he walks right onto the place, not only as near as he can.
bool Reaches(Vec3 from, Vec3 place) {
    const NavigationPath way = Navigation::FindPath(from, place, Walker::Agent);
    return way.isComplete && glm::distance(way.corners.back(), place) < ArrivalReach;
}

/// A chase may end anywhere that he can walk to. There he strikes, and then walks back to his
/// round, noticing what his suspicion reaches. So no place near the start from which he would see
/// the hero there may be open to him.
std::optional<std::string> Threat(const EnemySpawnerData& guard, const EnemyStaticData& record,
                                  Vec3 start) {
    const float reach = record.SuspicionRadius();
    for (float x = -reach; x <= reach; x += Spacing) {
        for (float z = -reach; z <= reach; z += Spacing) {
            const auto place = Navigation::NearestPoint(start + Vec3(x, 0, z), FloorReach);
            if (place && glm::distance(*place, start) <= reach && Sees(*place, start) &&
                Reaches(guard.Position, *place)) {
                return fmt::format("a guard may walk to {}, {:.1f} m from the start, and see it",
                                   Written(*place), glm::distance(*place, start));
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
    const auto& staticData = ServiceLocator::Container().Registered<IStaticDataService>();
    for (const EnemySpawnerData& guard : level.EnemySpawners) {
        const EnemyStaticData* record = staticData.ForEnemy(guard.TypeId);
        if (!record) {
            continue;
        }
        if (const std::optional<std::string> threat =
                Threat(guard, *record, start->Owner().Position())) {
            faults.Add(start->Owner(), *threat);
        }
    }
}

}  // namespace nightlark::playtest
