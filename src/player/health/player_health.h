// The player's hit points. It is also the mark by which traps and guards recognise the player.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class PlayerHealth final : public Component {
public:
    /// A hit left health at or below 0.
    Event<> OnPlayerDied;
    /// A hit left health above 0.
    Event<> OnRespawn;
    Event<> HealthChanged;
    Event<> DamageTaken;

    float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float health) { _currentHealth = health; }
    float MaxHealth() const { return _maxHealth; }

    /// Health is not clamped, so every hit on a dead player raises `OnPlayerDied` again.
    void TakeDamage(float damage);
    void RestoreFullHealth();

    void Describe(Fields& fields) override;

private:
    float _maxHealth = 0;
    float _currentHealth = 0;
};

}  // namespace nightlark
