/*
 * Subscribes to the health object's change event and copies its current and maximum values into
 * the bar each time.
 */
#include "ui/hud/actor_ui.h"

#include "player/health/player_health.h"

namespace nightlark {

void ActorUI::Describe(Fields& fields) {
    fields.Required("hpBar", _hpBar);
}

void ActorUI::Construct(PlayerHealth& playerHealth) {
    Listen(playerHealth.HealthChanged, [this, &playerHealth] {
        _hpBar->SetValue(playerHealth.CurrentHealth(), playerHealth.MaxHealth());
    });
}

}  // namespace nightlark
