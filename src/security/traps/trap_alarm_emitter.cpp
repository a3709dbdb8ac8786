/*
 * Sends guards near a given point to investigate it. The caller chooses the point, which need not
 * be where the emitter stands.
 */
#include "security/traps/trap_alarm_emitter.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "security/guards/enemy_ai.h"

namespace nightlark {

void TrapAlarmEmitter::Describe(Fields& fields) {
    fields.Optional("reactionRadius", _reactionRadius);
    fields.Required("enemyLayer", _enemyLayer);
    fields.Optional("debugLog", _debugLog);
}

void TrapAlarmEmitter::Emit(Vec3 point) {
    std::array<Collider*, MostColliders> buffer{};
    const std::size_t count = Physics::OverlapSphere(point, _reactionRadius, buffer, _enemyLayer);
    for (const Collider* collider : std::span(buffer).first(count)) {
        // This also finds a guard by a collider on one of his children. One with several colliders
        // in range is told once for each.
        if (auto* guard = collider->FindInParents<EnemyAI>()) {
            guard->Investigate(point);
            if (_debugLog) {
                Log::Info("Trap alarm sent to enemy: {}", guard->Owner().Name());
            }
        }
    }
}

void TrapAlarmEmitter::LateUpdate() {
    DrawDebugSphere(Owner().Position(), _reactionRadius, {1, 0, 0, 0.35f});
}

}  // namespace nightlark
