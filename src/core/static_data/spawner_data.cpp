/*
 * Maps the baked spawn data of a scene to its fields: guards with their patrols, and loot by
 * rarity. `LevelSpawners` holds both lists, and `LevelStaticData` loads it from the path that
 * `PathFor` builds.
 */
#include "core/static_data/spawner_data.h"

namespace nightlark {

void EnemyWaypointData::Describe(Fields& fields) {
    fields.Required("position", Position);
    fields.Optional("waitTime", WaitTime);
}

void EnemySpawnerData::Describe(Fields& fields) {
    fields.Optional("id", Id);
    fields.Optional("typeId", TypeId);
    // Required, while the id, the type and the patrol may be left out.
    fields.Required("position", Position);
    fields.Optional("patrolWaypoints", PatrolWaypoints);
}

void ItemSpawnerData::Describe(Fields& fields) {
    fields.Optional("id", Id);
    fields.Optional("rarity", Rarity);
    fields.Required("position", Position);
}

std::string LevelSpawners::PathFor(std::string_view sceneName) {
    // Whatever stores the bake must use this same path, or the level will not find it.
    return "Spawners/" + std::string(sceneName);
}

void LevelSpawners::Describe(Fields& fields) {
    // Both lists are optional, so a scene may have no guards or no loot.
    fields.Optional("enemySpawners", EnemySpawners);
    fields.Optional("itemSpawners", ItemSpawners);
}

}  // namespace nightlark
