/*
 * Keeps the references to carried items and raises events when they move between hands and
 * pockets. SelectSlot, ExtractActiveItemForPlacement and ClearInventory end their changes in
 * Announce, which sets the active pocket, then raises ActiveItemChanged before InventoryChanged.
 * References are updated before these events, so listeners see the new state. The pockets exist
 * only from OnCreate on; until then every slot index counts as locked.
 */
#include "gameplay/inventory/player_inventory.h"

#include "engine/scene/world.h"
#include "gameplay/items/item_reports.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void PlayerInventory::Describe(Fields& fields) {
    fields.Optional("slotCount", _slotCount);
    fields.Optional("pickUpSound", _pickUpSound);
    fields.Optional("dropSound", _dropSound);
    fields.Optional("putToPocketSound", _putToPocketSound);
    fields.Check(_slotCount >= 0, "expected a slotCount of 0 or more");
}

PickableItem* PlayerInventory::GetItemInSlot(int slotIndex) const {
    return IsSlotUnlocked(slotIndex) ? _slots[slotIndex].Item.Get() : nullptr;
}

// Raises no event, so the views and the hand don't follow by themselves.
void PlayerInventory::SetHandItem(PickableItem* item) {
    _handItem = item;
}

bool PlayerInventory::TryPickUp(PickableItem* item) {
    if (!item || HasAnyItemInHands()) {
        return false;
    }
    (item->IsHeavy() ? _heavyItem : _handItem) = item;
    _activeSlotIndex = NoSelectedSlot;
    PlayAttached(_pickUpSound, Owner());
    ActiveItemChanged.Raise(item);
    if (item->IsHeavy()) {
        HeavyPenaltyChanged.Raise(item->SpeedPenaltyPercent());
    }
    InventoryChanged.Raise();
    ReportItem(&EventSender::ReportItemPicked, *item, item->IsHeavy());
    return true;
}

// A heavy item blocks the pockets altogether. With empty hands, a tap on a full pocket 2 takes its
// item and makes 2 active; a second tap puts the item back. A tap on an empty pocket with empty
// hands clears the selection.
void PlayerInventory::SelectSlot(int slotIndex) {
    if (!IsSlotUnlocked(slotIndex) || HasHeavyItem()) {
        return;
    }
    if (HasHandItem()) {
        TryPutHandItemToSlot(slotIndex);
    } else if (_slots[slotIndex].IsEmpty()) {
        Announce(NoSelectedSlot);
    } else {
        TakeItemFromSlot(slotIndex);
    }
}

PickableItem* PlayerInventory::DropActiveItem() {
    if (!HasAnyItemInHands()) {
        return nullptr;
    }
    PlayAttached(_dropSound, Owner());
    PickableItem* item = ExtractActiveItemForPlacement();
    ReportItem(&EventSender::ReportItemDropped, *item, item->IsHeavy());
    return item;
}

PickableItem* PlayerInventory::ExtractActiveItemForPlacement() {
    PickableItem* item = ItemInHands();
    if (!item) {
        return nullptr;
    }
    _handItem = nullptr;
    // Clears the heavy item and tests its old value in one step, so the penalty is lifted only if
    // there was one.
    if (std::exchange(_heavyItem, {})) {
        HeavyPenaltyChanged.Raise(0);
    }
    Announce(NoSelectedSlot);
    return item;
}

void PlayerInventory::RestoreSlotItem(int slotIndex, PickableItem* item) {
    if (item && IsSlotUnlocked(slotIndex) && _slots[slotIndex].IsEmpty()) {
        _slots[slotIndex].Item = item;
        item->HideInInventory();
        InventoryChanged.Raise();
    }
}

void PlayerInventory::ClearInventory() {
    const auto destroy = [](Ref<PickableItem>& item) {
        if (item) {
            // The reference is emptied before the object is destroyed, so the inventory no longer
            // points to it.
            Destroy(std::exchange(item, {})->Owner());
        }
    };
    destroy(_handItem);
    destroy(_heavyItem);
    for (InventorySlot& slot : _slots) {
        destroy(slot.Item);
    }
    HeavyPenaltyChanged.Raise(0);
    Announce(NoSelectedSlot);
}

void PlayerInventory::TryPutHandItemToSlot(int slotIndex) {
    if (!_slots[slotIndex].IsEmpty()) {
        return;
    }
    // Bound to the item itself, since _handItem is empty after the exchange while hiding and
    // reporting still need the item.
    const PickableItem& item = *_handItem;
    _slots[slotIndex].Item = std::exchange(_handItem, {});
    item.HideInInventory();
    PlayAttached(_putToPocketSound, Owner());
    Announce(slotIndex);
    ReportItem(&EventSender::ReportItemStoredInPocket, item, slotIndex);
    if (_tutorialService) {
        _tutorialService->Report(TutorialEventType::ItemStoredInPocket);
    }
}

void PlayerInventory::TakeItemFromSlot(int slotIndex) {
    _handItem = std::exchange(_slots[slotIndex].Item, {});
    _handItem->ShowFromInventory();
    PlayAttached(_pickUpSound, Owner());
    Announce(slotIndex);
}

void PlayerInventory::Announce(int activeSlotIndex) {
    _activeSlotIndex = activeSlotIndex;
    ActiveItemChanged.Raise(ItemInHands());
    InventoryChanged.Raise();
}

}  // namespace nightlark
