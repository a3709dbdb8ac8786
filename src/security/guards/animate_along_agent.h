// Lets a guard's legs follow his navigation agent.
#pragma once

#include "engine/navigation/navigation_agent.h"
#include "security/guards/enemy_animator.h"

namespace nightlark {

class AnimateAlongAgent final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr float MinimalVelocity = 0.1f;  // metres a second

    void Update() override;

    Ref<NavigationAgent> _agent;
    Ref<EnemyAnimator> _animator;
};

}  // namespace nightlark
