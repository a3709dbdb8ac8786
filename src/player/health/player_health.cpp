/*
 * Takes damage off the health, announces the change, and then raises either `OnPlayerDied` or
 * `OnRespawn`, depending on what is left.
 */
#include "player/health/player_health.h"

namespace nightlark {

void PlayerHealth::Describe(Fields& fields) {
    fields.Required("maxHealth", _maxHealth);
    fields.Required("currentHealth", _currentHealth);
}

void PlayerHealth::TakeDamage(float damage) {
    _currentHealth -= damage;
    // Raised before the outcome below, so `PlayerInventoryDamageDropper` has emptied the inventory
    // by the time a death is handled.
    HealthChanged.Raise();
    DamageTaken.Raise();
    Log::Info("[PlayerHealth] Damage: {}. CurrentHealth: {}", damage, _currentHealth);

    if (_currentHealth <= 0) {
        Log::Info("[PlayerHealth] Player died.");
        OnPlayerDied.Raise();
    } else {
        Log::Info("[PlayerHealth] Player respawn.");
        OnRespawn.Raise();
    }
}

void PlayerHealth::RestoreFullHealth() {
    _currentHealth = _maxHealth;
    HealthChanged.Raise();
}

}  // namespace nightlark
