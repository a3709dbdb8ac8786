/*
 * Sends the position of the player's collider to the alarm emitter when TryActivate lets the trap
 * go off. Without an emitter, the activation alerts nobody.
 */
#include "security/traps/simple_noise_trap.h"

#include "engine/physics/collider.h"
#include "player/health/player_health.h"

namespace nightlark {

void SimpleNoiseTrap::Describe(Fields& fields) {
    TrapBase::Describe(fields);
    fields.Optional("alarmEmitter", _alarmEmitter);
}

void SimpleNoiseTrap::OnTriggerEnter(Collider& other) {
    if (other.FindInParents<PlayerHealth>()) {
        TryActivate(other.Owner().Position());
    }
}

void SimpleNoiseTrap::OnActivated(Vec3 triggerPosition) {
    if (_alarmEmitter) {
        _alarmEmitter->Emit(triggerPosition);
    }
}

}  // namespace nightlark
