// Saves and restores what is in the player's hands and pockets.
#pragma once

#include "gameplay/inventory/player_inventory.h"
#include "gameplay/persistence/item_restorer.h"

namespace nightlark {

// Its load is empty because filling the slots takes newly built items, which the restorer's base
// class can make and this one cannot.
class PlayerInventoryProgressSaver final : public Component, public ISavedProgress {
public:
    void LoadProgress(PlayerProgress& /*progress*/) override {}
    void UpdateProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override { fields.Optional("inventory", _inventory); }

private:
    // An inventory set through Describe wins over the search. If neither gives one, UpdateProgress
    // leaves the progress as it was.
    void OnCreate() override { _inventory = _inventory ? _inventory : Find<PlayerInventory>(); }

    Ref<PlayerInventory> _inventory;
};

class PlayerInventoryRestorer final : public ItemRestorer, public ISavedProgressReader {
public:
    void LoadProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override { fields.Optional("inventory", _inventory); }

private:
    void OnCreate() override { _inventory = _inventory ? _inventory : Find<PlayerInventory>(); }

    Ref<PlayerInventory> _inventory;
};

}  // namespace nightlark
