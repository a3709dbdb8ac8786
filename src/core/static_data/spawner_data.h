// Where a mission's guards start and walk, and where its loot may lie.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/static_data/enums.h"
#include "engine/scene/content.h"

namespace nightlark {

struct EnemyWaypointData {
    Vec3 Position;
    float WaitTime = 0;  // seconds

    void Describe(Fields& fields);
};

struct EnemySpawnerData {
    std::string Id;
    EnemyTypeId TypeId = EnemyTypeId::Security;
    Vec3 Position;
    std::vector<EnemyWaypointData> PatrolWaypoints;

    void Describe(Fields& fields);
};

struct ItemSpawnerData {
    std::string Id;
    nightlark::Rarity Rarity = nightlark::Rarity::Common;
    Vec3 Position;

    void Describe(Fields& fields);
};

/// The build writes one for each scene from its markers, so positions are written only once.
struct LevelSpawners final : Asset {
    std::vector<EnemySpawnerData> EnemySpawners;
    std::vector<ItemSpawnerData> ItemSpawners;

    static std::string PathFor(std::string_view sceneName);

    void Describe(Fields& fields) override;
};

}  // namespace nightlark
