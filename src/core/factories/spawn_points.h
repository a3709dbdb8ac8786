// The objects under which the game factory puts a guard or a piece of loot.
#pragma once

#include "core/static_data/enums.h"
#include "engine/scene/component.h"

namespace nightlark {

class IGameFactory;

class SpawnPoint : public Component {
public:
    void Constract(IGameFactory& gameFactory) { _factory = &gameFactory; }

private:
    IGameFactory* _factory = nullptr;
};

class EnemySpawnPoint final : public SpawnPoint {
public:
    EnemyTypeId MonsterTypeId = EnemyTypeId::Security;
};

class ItemSpawnPoint final : public SpawnPoint {
public:
    nightlark::Rarity Rarity = nightlark::Rarity::Common;
};

}  // namespace nightlark
