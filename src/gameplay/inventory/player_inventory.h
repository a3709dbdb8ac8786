// What the player carries: one item in the hands, or a heavy one in both, and more in pockets.
#pragma once

#include <vector>

#include "engine/audio/sound_ref.h"
#include "engine/scene/component.h"

namespace nightlark {

class ITutorialService;
class PickableItem;

struct InventorySlot {
    Ref<PickableItem> Item;

    bool IsEmpty() const { return !Item; }
};

/// It keeps the books. `PlayerInteraction` moves the items themselves.
class PlayerInventory final : public Component {
public:
    static constexpr int NoSelectedSlot = -1;

    Event<> InventoryChanged;
    /// With the item now in the hands, or null.
    Event<PickableItem*> ActiveItemChanged;
    /// With the fraction of speed that the heavy item costs; 0 when there is none.
    Event<float> HeavyPenaltyChanged;

    void Initialize(ITutorialService& tutorialService) { _tutorialService = &tutorialService; }

    int SlotCount() const { return static_cast<int>(_slots.size()); }
    /// The pocket last filled from the hands or emptied into them.
    int ActiveSlotIndex() const { return _activeSlotIndex; }
    bool IsSlotUnlocked(int slotIndex) const { return slotIndex >= 0 && slotIndex < SlotCount(); }
    PickableItem* GetItemInSlot(int slotIndex) const;

    PickableItem* HandItem() const { return _handItem.Get(); }
    void SetHandItem(PickableItem* item);
    PickableItem* HeavyItem() const { return _heavyItem.Get(); }
    /// The heavy item, or else the hand item.
    PickableItem* ItemInHands() const { return _heavyItem ? HeavyItem() : HandItem(); }
    bool HasHandItem() const { return HandItem() != nullptr; }
    bool HasHeavyItem() const { return HeavyItem() != nullptr; }
    bool HasAnyItemInHands() const { return ItemInHands() != nullptr; }

    /// False for no item and with full hands.
    bool TryPickUp(PickableItem* item);
    /// A tap on a pocket: it takes the hand item, or gives its own to empty hands. Nothing swaps.
    void SelectSlot(int slotIndex);
    // Each answers the item that left the hands, or null.
    PickableItem* DropActiveItem();
    PickableItem* ReleaseActiveItem() { return DropActiveItem(); }
    /// Without sound or report.
    PickableItem* ExtractActiveItemForPlacement();

    /// Fills an empty pocket, without sound or report.
    void RestoreSlotItem(int slotIndex, PickableItem* item);
    /// Destroys everything carried.
    void ClearInventory();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _slots.resize(_slotCount); }

    void TryPutHandItemToSlot(int slotIndex);
    void TakeItemFromSlot(int slotIndex);
    void Announce(int activeSlotIndex);

    int _slotCount = 5;
    SoundRef _pickUpSound;
    SoundRef _dropSound;
    SoundRef _putToPocketSound;

    std::vector<InventorySlot> _slots;
    Ref<PickableItem> _handItem;  // at most one of these two is set
    Ref<PickableItem> _heavyItem;
    int _activeSlotIndex = NoSelectedSlot;
    ITutorialService* _tutorialService = nullptr;
};

}  // namespace nightlark
