/*
 * Redraws the whole bar from the inventory on every change, keeping no copy of its state, and
 * turns slot clicks into selections. Construct must run before Refresh, as it sets the inventory
 * that is read there.
 */
#include "gameplay/tools/special_item_inventory_view.h"

namespace nightlark {

void SpecialItemInventoryView::Construct(SpecialItemInventory& inventory,
                                         PlayerInventory& playerInventory) {
    _inventory = &inventory;
    _playerInventory = &playerInventory;
    Listen(inventory.Changed, [this] { Refresh(); });
    Listen(playerInventory.InventoryChanged, [this] { Refresh(); });
    for (int i = 0; i < std::ssize(_slots); ++i) {
        _slots[i]->Construct(i);
        Listen(_slots[i]->Clicked, [this](int slotIndex) { OnSlotClicked(slotIndex); });
    }
    Refresh();
}

void SpecialItemInventoryView::Refresh() const {
    for (int i = 0; i < std::ssize(_slots); ++i) {
        // A bar with more views than the inventory has slots shows the rest as empty, since
        // GetSlot gives null there.
        _slots[i]->SetSlot(_inventory->GetSlot(i));
        _slots[i]->SetSelected(i == _inventory->ActiveSlotIndex());
    }
}

void SpecialItemInventoryView::OnSlotClicked(int slotIndex) const {
    // A tool can always be put away, but only empty hands can take one.
    if (slotIndex == _inventory->ActiveSlotIndex() || !_playerInventory->HasAnyItemInHands()) {
        _inventory->SelectSlot(slotIndex);
    }
}

}  // namespace nightlark
