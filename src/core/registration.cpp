#include "core/registration.h"

#include "core/factories/spawn_points.h"
#include "core/static_data/spawn_markers.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterCore(Registry& registry) {
    registry.AddAssets<EnemyStaticData, ItemStaticData, LevelSpawners, LevelStaticData,
                       ShopItemStaticData, SpecialItemStaticData, TaskStaticData>();
    registry.AddComponents<EnemySpawnMarker, EnemyWaypoint, ItemSpawnMarker>();
    registry.AddComponents<EnemySpawnPoint, ItemSpawnPoint>();
}

}  // namespace nightlark
