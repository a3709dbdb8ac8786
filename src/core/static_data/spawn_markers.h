// The markers with which a scene places its guards and loot. Only the bake reads them.
#pragma once

#include "core/static_data/enums.h"
#include "engine/scene/component.h"

namespace nightlark {

/// A guard's start. The `EnemyWaypoint`s under it are his patrol, in their order.
class EnemySpawnMarker final : public Component {
public:
    nightlark::EnemyTypeId EnemyTypeId = nightlark::EnemyTypeId::Security;

    void Describe(Fields& fields) override { fields.Optional("enemyTypeId", EnemyTypeId); }
};

class EnemyWaypoint final : public Component {
public:
    float WaitTime() const { return _waitTime; }

    void Describe(Fields& fields) override {
        fields.Optional("waitTime", _waitTime);
        fields.Check(_waitTime >= 0, "expected a waitTime of 0 or more");
    }

private:
    float _waitTime = 1.5f;  // seconds
};

/// Names its object after its rarity.
class ItemSpawnMarker final : public Component {
public:
    nightlark::Rarity Rarity = nightlark::Rarity::Common;

    void Describe(Fields& fields) override { fields.Optional("rarity", Rarity); }

private:
    void OnBuilt() override { Owner().SetName(std::string(EnumName(Rarity))); }
};

}  // namespace nightlark
