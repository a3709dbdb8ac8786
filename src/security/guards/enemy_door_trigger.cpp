#include "security/guards/enemy_door_trigger.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "gameplay/doors/door.h"
#include "security/guards/enemy_ai.h"

namespace nightlark {

void EnemyDoorTrigger::Describe(Fields& fields) {
    fields.Required("door", _door);
}

void EnemyDoorTrigger::OnTriggerEnter(Collider& other) {
    // Every guard asks, not only the first, as the hero may have shut the door on one who stays
    // in its passage, asleep or waiting.
    if (other.FindInParents<EnemyAI>()) {
        ++_enemiesInside;
        _door->OpenForNpc();
    }
}

// One who sets off from inside, where the hero shut the door on him as he waited or slept, would
// walk through the leaf.
void EnemyDoorTrigger::OnTriggerStay(Collider& other) {
    const auto* agent = other.FindInParents<NavigationAgent>();
    if (agent && glm::length(agent->Velocity()) > WalkingSpeed && other.FindInParents<EnemyAI>()) {
        _door->OpenForNpc();
    }
}

void EnemyDoorTrigger::OnTriggerExit(Collider& other) {
    if (!other.FindInParents<EnemyAI>()) {
        return;
    }
    _enemiesInside = std::max(_enemiesInside - 1, 0);
    if (_enemiesInside == 0) {
        _door->CloseForNpc();
    }
}

}  // namespace nightlark
