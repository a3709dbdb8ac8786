// A capture: the guard stops, the player's view is turned to him, and his blow does its damage.
#pragma once

#include "engine/navigation/navigation_agent.h"

namespace nightlark {

class Attack;
class FirstPersonController;
class PlayerHealth;

class EnemyAttackSequence final : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Object& player);

    bool IsRunning() const { return _isRunning; }
    void StartSequence();
    /// The hold on the player's view runs out by itself.
    void CancelSequence();

private:
    void OnEnable() override;
    void ApplyDamage();
    void OnSequenceFinished() { _isRunning = false; }

    Ref<Attack> _attack;
    Ref<NavigationAgent> _agent;
    float _captureDuration = 1.5f;  // seconds
    float _cameraTilt = 0;          // degrees
    float _damage = 1;
    Ref<Object> _playerTransform;
    Ref<PlayerHealth> _playerHealth;
    Ref<FirstPersonController> _playerController;
    bool _isRunning = false;
};

}  // namespace nightlark
