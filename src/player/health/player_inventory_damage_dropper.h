// Every change of the player's health costs all the items in the hands and pockets.
#pragma once

#include "gameplay/inventory/player_inventory.h"
#include "player/health/player_health.h"

namespace nightlark {

class PlayerInventoryDamageDropper final : public Component {
private:
    void OnCreate() override {
        _playerHealth = &Require<PlayerHealth>();
        _playerInventory = &Require<PlayerInventory>();
    }

    void OnEnable() override {
        ListenWhileEnabled(_playerHealth->HealthChanged,
                           [this] { _playerInventory->ClearInventory(); });
    }

    Ref<PlayerHealth> _playerHealth;
    Ref<PlayerInventory> _playerInventory;
};

}  // namespace nightlark
