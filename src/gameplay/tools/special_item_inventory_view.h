// The HUD's tool bar.
#pragma once

#include <vector>

#include "gameplay/inventory/player_inventory.h"
#include "gameplay/tools/special_item_inventory.h"
#include "gameplay/tools/special_item_slot_view.h"

namespace nightlark {

// Binds each slot view to the inventory slot with the same index as its position in the list. The
// player's inventory decides whether a click may take a tool, and its changes also cause a redraw.
class SpecialItemInventoryView final : public Component {
public:
    void Construct(SpecialItemInventory& inventory, PlayerInventory& playerInventory);
    void Refresh() const;

    void Describe(Fields& fields) override { fields.Required("slots", _slots); }

private:
    void OnSlotClicked(int slotIndex) const;

    std::vector<Ref<SpecialItemSlotView>> _slots;
    Ref<SpecialItemInventory> _inventory;
    Ref<PlayerInventory> _playerInventory;
};

}  // namespace nightlark
