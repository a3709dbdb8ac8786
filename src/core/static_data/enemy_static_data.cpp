/*
 * Binds each tuning value of a guard to its key in the record. Only the template is required; the
 * other keys are optional, with the header's initial values as their defaults. No ranges are
 * checked here.
 */
#include "core/static_data/enemy_static_data.h"

namespace nightlark {

void EnemyStaticData::Describe(Fields& fields) {
    fields.Optional("typeId", _typeId);
    // Required, since the header can offer nothing but null as a default.
    fields.Required("template", _template);
    fields.Optional("patrolSpeed", _patrolSpeed);
    fields.Optional("investigateSpeed", _investigateSpeed);
    fields.Optional("chaseSpeed", _chaseSpeed);
    fields.Optional("investigateWaitTime", _investigateWaitTime);
    fields.Optional("chaseMemoryTime", _chaseMemoryTime);
    fields.Optional("attackRadius", _attackRadius);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Optional("suspicionRadius", _suspicionRadius);
    fields.Optional("suspicionAngle", _suspicionAngle);
    fields.Optional("suspicionDuration", _suspicionDuration);
    fields.Optional("suspicionMemoryTime", _suspicionMemoryTime);
    fields.Optional("startSleeping", _startSleeping);
    fields.Optional("wakeUpDelay", _wakeUpDelay);
}

}  // namespace nightlark
