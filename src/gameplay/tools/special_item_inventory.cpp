/*
 * Holds the tool slots and the index of the selected one, and tells listeners when either changes.
 * Later changes of content find their slot through SlotOf and end in AnnounceContent, which drops
 * a selection whose slot has run empty. The slots are sized in OnCreate and not resized
 * afterwards, so pointers into them stay valid from then on.
 */
#include "gameplay/tools/special_item_inventory.h"

#include <algorithm>

#include "monetization/event_sender.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

constexpr int MostSlots = 5;

}  // namespace

void SpecialItemInventory::InitialSlotConfig::Describe(Fields& fields) {
    fields.Optional("item", item);
    fields.Optional("count", count);
}

void SpecialItemInventory::Describe(Fields& fields) {
    fields.Optional("maxSlotCount", _maxSlotCount);
    fields.Optional("initialSlots", _initialSlots);
    fields.Optional("chooseSound", _chooseSound);
}

void SpecialItemInventory::OnCreate() {
    // A configured 8 gives 5 slots and 0 gives 1. Initial entries beyond the last slot are
    // ignored.
    _slots.resize(std::clamp(_maxSlotCount, 1, MostSlots));
    for (std::size_t i = 0; i < std::min(_slots.size(), _initialSlots.size()); ++i) {
        _slots[i].Initialize(_initialSlots[i].item, _initialSlots[i].count);
    }
}

const SpecialItemSlot* SpecialItemInventory::GetSlot(int index) const {
    return index >= 0 && index < SlotCount() ? &_slots[index] : nullptr;
}

const SpecialItemStaticData* SpecialItemInventory::ActiveItem() const {
    const SpecialItemSlot* slot = GetSlot(_activeSlotIndex);
    return slot ? slot->Item() : nullptr;
}

int SpecialItemInventory::ActiveItemCount() const {
    const SpecialItemSlot* slot = GetSlot(_activeSlotIndex);
    return slot ? slot->Count() : 0;
}

void SpecialItemInventory::SelectSlot(int index) {
    const SpecialItemSlot* slot = GetSlot(index);
    if (!slot || slot->IsEmpty()) {
        return;
    }
    if (index == _activeSlotIndex) {
        Deselect();
        return;
    }
    const SpecialItemStaticData* item = slot->Item();
    // Set before the events, so that a listener reading the inventory sees the new selection.
    // Moving from one slot to another raises no null in between.
    _activeSlotIndex = index;
    PlayAttached(_chooseSound, Owner());
    if (auto* events = EventSender::Instance()) {
        events->ReportSpecialItemSelected(EnumName(item->UseType()));
    }
    ActiveItemChanged.Raise(item);
    Changed.Raise();
    if (item->UseType() == SpecialItemUseType::Lockpick) {
        ReportToTutorial(TutorialEventType::LockpickSelected);
    }
}

void SpecialItemInventory::Deselect() {
    // The index is cleared before the events, and a call with nothing selected raises none.
    if (std::exchange(_activeSlotIndex, NoSelectedSlot) != NoSelectedSlot) {
        ActiveItemChanged.Raise(nullptr);
        Changed.Raise();
    }
}

bool SpecialItemInventory::TryConsume(const SpecialItemStaticData* item) {
    SpecialItemSlot* slot = SlotOf(item);
    if (!slot || !slot->TryConsume()) {
        return false;
    }
    AnnounceContent();
    return true;
}

bool SpecialItemInventory::SetItemCount(const SpecialItemStaticData* item, int count) {
    if (!item) {
        return false;
    }
    SpecialItemSlot* slot = SlotOf(item);
    if (!slot && count <= 0) {
        return true;
    }
    if (!slot) {
        const auto empty = std::ranges::find_if(_slots, &SpecialItemSlot::IsEmpty);
        if (empty == _slots.end()) {
            return false;
        }
        slot = &*empty;
    }
    // Replaces the count rather than adding to it: 3 set to 2 leaves 2, and 0 empties the slot.
    slot->Initialize(item, count);
    AnnounceContent();
    return true;
}

SpecialItemSlot* SpecialItemInventory::SlotOf(const SpecialItemStaticData* item) {
    // With the same tool in slots 0 and 2 and slot 2 selected, a use comes out of slot 2. Null
    // matches no slot, so consuming with nothing selected returns false.
    if (item && item == ActiveItem()) {
        return &_slots[_activeSlotIndex];
    }
    const auto slot = std::ranges::find_if(_slots, [&](auto& one) { return one.IsSameItem(item); });
    return slot == _slots.end() ? nullptr : &*slot;
}

void SpecialItemInventory::AnnounceContent() {
    // Deselect raises Changed itself, so either branch raises it once.
    if (_activeSlotIndex != NoSelectedSlot && !HasActiveItem()) {
        Deselect();
    } else {
        Changed.Raise();
    }
}

}  // namespace nightlark
