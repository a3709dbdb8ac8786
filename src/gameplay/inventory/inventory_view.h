// The HUD's pocket bar.
#pragma once

#include <vector>

#include "gameplay/inventory/inventory_slot_view.h"
#include "gameplay/inventory/player_inventory.h"

namespace nightlark {

// Works only after Construct, which sets the inventory that Refresh and OnSlotClicked read,
// numbers the slot views by their place in the list and draws them once.
class InventoryView final : public Component {
public:
    void Construct(PlayerInventory& inventory);

    void Describe(Fields& fields) override;

private:
    void Refresh() const;
    void OnSlotClicked(int slotIndex) const;

    std::vector<Ref<InventorySlotView>> _slots;
    Ref<Object> _weightIcon;
    Ref<PlayerInventory> _inventory;
};

}  // namespace nightlark
