// One kind of guard.
#pragma once

#include "core/static_data/enums.h"
#include "engine/scene/template.h"

namespace nightlark {

// Holds the tuning of one guard type. Other code reads it through the getters, and only `Describe`
// gives access to the fields for writing.
class EnemyStaticData final : public Asset {
public:
    EnemyTypeId TypeId() const { return _typeId; }
    // The type is written with its namespace because this method's name hides `Template` inside
    // the class.
    const nightlark::Template* Template() const { return _template; }
    float PatrolSpeed() const { return _patrolSpeed; }
    float InvestigateSpeed() const { return _investigateSpeed; }
    float ChaseSpeed() const { return _chaseSpeed; }
    float InvestigateWaitTime() const { return _investigateWaitTime; }
    float ChaseMemoryTime() const { return _chaseMemoryTime; }
    float AttackRadius() const { return _attackRadius; }
    float RotationSpeed() const { return _rotationSpeed; }
    float SuspicionRadius() const { return _suspicionRadius; }
    float SuspicionAngle() const { return _suspicionAngle; }
    float SuspicionDuration() const { return _suspicionDuration; }
    float SuspicionMemoryTime() const { return _suspicionMemoryTime; }
    bool StartSleeping() const { return _startSleeping; }
    float WakeUpDelay() const { return _wakeUpDelay; }

    void Describe(Fields& fields) override;

private:
    EnemyTypeId _typeId = EnemyTypeId::Security;
    // A plain pointer that this record does not own. It is null until `Describe` has read the
    // record.
    const nightlark::Template* _template = nullptr;
    // The default speeds rise from patrol through investigation to chase: 2, 3 and 4. `Describe`
    // does not enforce that order.
    float _patrolSpeed = 2;          // metres a second
    float _investigateSpeed = 3;     // metres a second
    float _chaseSpeed = 4;           // metres a second
    float _investigateWaitTime = 3;  // seconds
    float _chaseMemoryTime = 3;      // seconds
    float _attackRadius = 1.6f;      // metres
    float _rotationSpeed = 8;        // turns a second
    float _suspicionRadius = 5;      // metres
    // This is the whole cone, so 90 reaches 45 degrees to either side of its middle.
    float _suspicionAngle = 90;      // degrees, from edge to edge
    float _suspicionDuration = 3;    // seconds
    float _suspicionMemoryTime = 2;  // seconds
    // Guards start awake unless their record says otherwise.
    bool _startSleeping = false;
    float _wakeUpDelay = 30;  // seconds
};

}  // namespace nightlark
