/*
 * Chooses moving or standing each frame: the guard must exceed 0.1 metres a second and have more
 * than the agent's radius left to go.
 */
#include "security/guards/animate_along_agent.h"

namespace nightlark {

void AnimateAlongAgent::Describe(Fields& fields) {
    fields.Required("agent", _agent);
    fields.Required("animator", _animator);
}

void AnimateAlongAgent::Update() {
    if (glm::length(_agent->Velocity()) > MinimalVelocity &&
        _agent->RemainingDistance() > _agent->Radius()) {
        _animator->StartMoving();
    } else {
        _animator->StopMoving();
    }
    _animator->SetSpeed(_agent->Speed());
}

}  // namespace nightlark
