/*
 * Redraws the pockets from the inventory whenever it reports a change, and sends pocket clicks
 * back to it. A click doesn't touch the views directly: if SelectSlot changes the inventory, its
 * InventoryChanged event leads to Refresh.
 */
#include "gameplay/inventory/inventory_view.h"

#include "monetization/event_sender.h"

namespace nightlark {

void InventoryView::Describe(Fields& fields) {
    fields.Required("slots", _slots);
    fields.Required("weightIcon", _weightIcon);
}

void InventoryView::Construct(PlayerInventory& inventory) {
    _inventory = &inventory;
    Listen(inventory.InventoryChanged, [this] { Refresh(); });
    for (int i = 0; i < std::ssize(_slots); ++i) {
        _slots[i]->Construct(i);
        Listen(_slots[i]->Clicked, [this](int slotIndex) { OnSlotClicked(slotIndex); });
    }
    Refresh();
}

void InventoryView::Refresh() const {
    for (int i = 0; i < std::ssize(_slots); ++i) {
        _slots[i]->SetItem(_inventory->GetItemInSlot(i));
        _slots[i]->SetSelected(i == _inventory->ActiveSlotIndex());
        // A view beyond the last pocket shows no item and isn't locked, and SelectSlot ignores its
        // clicks.
        _slots[i]->SetState(_inventory->IsSlotUnlocked(i) && _inventory->HasHeavyItem());
    }
    _weightIcon->SetActive(_inventory->HasHeavyItem());
}

void InventoryView::OnSlotClicked(int slotIndex) const {
    if (auto* events = EventSender::Instance()) {
        events->ReportPocketSlotClicked(slotIndex, _inventory->IsSlotUnlocked(slotIndex));
    }
    _inventory->SelectSlot(slotIndex);
}

}  // namespace nightlark
