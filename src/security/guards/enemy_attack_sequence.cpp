/*
 * Runs one capture at a time: StartSequence halts the guard's agent, turns the player's view and
 * starts the attack, whose events then deal the damage and end the run. _isRunning ties these
 * steps together, so a hit outside a sequence does no damage here. Construct has to supply the
 * player first, as StartSequence does nothing without him.
 */
#include "security/guards/enemy_attack_sequence.h"

#include "player/body/first_person_controller.h"
#include "player/health/player_health.h"
#include "security/guards/attack.h"

namespace nightlark {

void EnemyAttackSequence::Describe(Fields& fields) {
    fields.Required("attack", _attack);
    fields.Required("agent", _agent);
    fields.Optional("captureDuration", _captureDuration);
    fields.Optional("cameraTilt", _cameraTilt);
    fields.Optional("damage", _damage);
}

void EnemyAttackSequence::Construct(Object& player) {
    _playerTransform = &player;
    _playerHealth = player.Find<PlayerHealth>();
    _playerController = player.Find<FirstPersonController>();
}

void EnemyAttackSequence::OnEnable() {
    ListenWhileEnabled(_attack->HitPerformed, [this] { ApplyDamage(); });
    ListenWhileEnabled(_attack->AttackFinished, [this] { OnSequenceFinished(); });
}

void EnemyAttackSequence::StartSequence() {
    if (_isRunning || !_playerTransform || !_playerHealth || !_playerController) {
        return;
    }
    _isRunning = true;
    _agent->SetStopped(true);
    _agent->SetVelocity({});

    const Vec3 toGuard = Flattened(Owner().Position() - _playerTransform->Position());
    // Two who stand on one spot leave no direction to normalise. The limit is a squared length, so
    // it means about 0.03 metres.
    if (glm::dot(toGuard, toGuard) > 0.001f) {
        _playerController->ControllPlayer(_captureDuration, {},
                                          {.look = Normalized(toGuard), .tilt = _cameraTilt});
    }
    _attack->StartManualAttack();
}

void EnemyAttackSequence::CancelSequence() {
    if (std::exchange(_isRunning, false) && _attack) {
        _attack->CancelAttack();
    }
}

void EnemyAttackSequence::ApplyDamage() {
    if (_isRunning && _playerHealth) {
        _playerHealth->TakeDamage(_damage);
    }
}

}  // namespace nightlark
