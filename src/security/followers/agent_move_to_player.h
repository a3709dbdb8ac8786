// Steers a navigation agent after the player.
#pragma once

#include "engine/navigation/navigation_agent.h"

namespace nightlark {

class AgentMoveToPlayer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("agent", _agent); }

    /// It never moves before this.
    void Constract(Object& player) { _playerTransform = &player; }

private:
    static constexpr float MinimalDistance = 1;  // metres

    // The destination is renewed each frame while the player is over a metre away. Nearer than
    // that the agent keeps the last one.
    void Update() override {
        if (_playerTransform && HeroHotReached()) {
            _agent->SetDestination(_playerTransform->Position());
        }
    }

    // Measured from the agent's object, not this component's. It dereferences the player, so
    // Update tests for him first.
    bool HeroHotReached() const {
        return glm::distance(_agent->Owner().Position(), _playerTransform->Position()) >
               MinimalDistance;
    }

    Ref<NavigationAgent> _agent;
    Ref<Object> _playerTransform;
};

}  // namespace nightlark
