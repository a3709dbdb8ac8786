/*
 * Turns the carried items into static data ids on save, and on load builds new items from those
 * ids through Rebuild and hands them to the inventory; without an inventory both do nothing.
 */
#include "gameplay/persistence/carried_items.h"

#include "gameplay/items/pickable_item.h"

namespace nightlark {
namespace {

std::string IdOf(const PickableItem* item) {
    return item && item->ItemStaticData() ? item->ItemStaticData()->Id() : "";
}

}  // namespace

void PlayerInventoryProgressSaver::UpdateProgress(PlayerProgress& progress) {
    if (!_inventory) {
        return;
    }
    progress.Inventory = {IdOf(_inventory->HandItem()), IdOf(_inventory->HeavyItem())};
    for (int i = 0; i < _inventory->SlotCount(); ++i) {
        // An empty slot is stored as an empty id, so that the position in the list stays the slot
        // number on load.
        progress.Inventory.SlotItemIds.push_back(IdOf(_inventory->GetItemInSlot(i)));
    }
}

void PlayerInventoryRestorer::LoadProgress(PlayerProgress& progress) {
    if (!_inventory) {
        return;
    }
    const InventoryProgress saved = progress.Inventory;
    for (int i = 0; i < std::ssize(saved.SlotItemIds) && i < _inventory->SlotCount(); ++i) {
        _inventory->RestoreSlotItem(i, Rebuild(saved.SlotItemIds[i]));
    }
    _inventory->TryPickUp(Rebuild(saved.HeavyItemId));
    _inventory->TryPickUp(Rebuild(saved.HandItemId));
}

}  // namespace nightlark
