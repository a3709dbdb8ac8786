/*
 * Sends guards to the spot where the player touched the trap, then ignores him until the cooldown
 * ends, or for good if the trap is disposable.
 */
#include "security/traps/trap.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "player/health/player_health.h"
#include "security/guards/enemy_ai.h"
#include "security/traps/trap_alarm_emitter.h"

namespace nightlark {

void Trap::Describe(Fields& fields) {
    fields.Optional("reactionRadius", _reactionRadius);
    fields.Optional("cooldown", _cooldown);
    fields.Optional("isDisposable", _isDisposable);
    fields.Required("enemyLayer", _enemyLayer);
}

void Trap::OnTriggerEnter(Collider& other) {
    if (_canTrigger && other.Find<PlayerHealth>()) {
        ActivateTrap(other.Owner().Position());
    }
}

void Trap::ActivateTrap(Vec3 position) {
    _canTrigger = false;
    ReactToNearbyEnemies(position);
    if (!_isDisposable) {
        CallAfter(_cooldown, [this] { ResetCooldown(); });
    }
}

void Trap::ReactToNearbyEnemies(Vec3 position) const {
    std::array<Collider*, TrapAlarmEmitter::MostColliders> buffer{};
    const std::size_t count =
        Physics::OverlapSphere(position, _reactionRadius, buffer, _enemyLayer);
    // Only the first entries of the buffer were filled, and the rest are null. Guards whose
    // colliders did not fit are not told.
    for (const Collider* collider : std::span(buffer).first(count)) {
        if (auto* guard = collider->Find<EnemyAI>()) {
            guard->Investigate(position);
        }
    }
}

void Trap::LateUpdate() {
    // Drawn around the trap, while the search is centred on the player's collider.
    DrawDebugSphere(Owner().Position(), _reactionRadius, {1, 0, 0, 0.4f});
}

}  // namespace nightlark
