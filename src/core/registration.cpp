/*
 * Tells the application's registry which record and component types the core defines. The calls
 * name types alone and pass no objects, so a type new to the core has to be listed here as well as
 * included above.
 */
#include "core/registration.h"

#include "core/factories/spawn_points.h"
#include "core/flow/final_controller.h"
#include "core/flow/game_bootstrapper.h"
#include "core/flow/hub_controller.h"
#include "core/flow/loading_curtain.h"
#include "core/flow/player_initial_point.h"
#include "core/flow/window_triggers.h"
#include "core/static_data/spawn_markers.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterCore(Registry& registry) {
    // `LevelSpawners` is listed too, because `LevelStaticData` loads it by path while it is being
    // described.
    registry.AddAssets<EnemyStaticData, ItemStaticData, LevelSpawners, LevelStaticData,
                       ShopItemStaticData, SpecialItemStaticData, TaskStaticData>();
    registry.AddComponents<EnemySpawnMarker, EnemyWaypoint, ItemSpawnMarker>();
    registry.AddComponents<EnemySpawnPoint, ItemSpawnPoint>();
    registry.AddComponents<GameBootstrapper, GameRunner, LoadingCurtain, PlayerInitialPoint>();
    registry.AddComponents<FinalController, FinalTrigger, HubController, HubShopTasksOverlayTrigger,
                           StartLevelTrigger>();
}

}  // namespace nightlark
