/*
 * Writes a level's spawn markers as YAML, guards with their waypoints and then loot. Both lists
 * keep the order in which the scene yields its markers, and the result replaces the baked file if
 * the text has changed.
 */
#include "spawner_baker.h"

#include <stdexcept>

#include "core/static_data/spawn_markers.h"
#include "core/static_data/spawner_data.h"
#include "engine/base/files.h"

namespace nightlark::playtest {
namespace {

std::string PositionOf(const Component& marker) {
    const Vec3 position = marker.Owner().Position();
    // Has no indent or line end, so that it fits both a line of its own and a list in braces.
    return fmt::format("position: [{}, {}, {}]", position.x, position.y, position.z);
}

std::string ListGuards(const Object& scene) {
    std::string yaml = "enemySpawners:\n";
    int number = 0;
    for (const auto* guard : scene.FindAllInChildren<EnemySpawnMarker>()) {
        // Ids count from 1 in the order found, so a marker that comes in earlier renumbers those
        // after it.
        yaml += fmt::format("  - id: guard{}\n    typeId: {}\n    {}\n    patrolWaypoints:\n",
                            ++number, EnumName(guard->EnemyTypeId), PositionOf(*guard));
        for (const auto* waypoint : guard->Owner().FindAllInChildren<EnemyWaypoint>()) {
            yaml += fmt::format("      - {{{}, waitTime: {}}}\n", PositionOf(*waypoint),
                                waypoint->WaitTime());
        }
    }
    return yaml;
}

std::string ListLoot(const Object& scene) {
    std::string yaml = "itemSpawners:\n";
    int number = 0;
    for (const auto* loot : scene.FindAllInChildren<ItemSpawnMarker>()) {
        yaml += fmt::format("  - {{id: loot{}, rarity: {}, {}}}\n", ++number,
                            EnumName(loot->Rarity), PositionOf(*loot));
    }
    return yaml;
}

}  // namespace

void BakeSpawners(const Object& scene, const std::string& name) {
    const std::string yaml = "kind: LevelSpawners\n" + ListGuards(scene) + ListLoot(scene);
    const std::string file = Content::BakedFile(LevelSpawners::PathFor(name) + ".yaml");
    // A missing file gives an empty optional, which differs from any text, so it gets written; an
    // equal file is left untouched.
    if (ReadFile(file) == yaml) {
        return;
    }
    if (const std::error_code error = ReplaceFile(file, yaml)) {
        throw std::system_error(error, file);
    }
}

}  // namespace nightlark::playtest
