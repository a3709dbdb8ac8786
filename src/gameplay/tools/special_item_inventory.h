// The player's tools, in up to five slots of which one may be selected.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/tools/special_item_slot.h"

namespace nightlark {

class SpecialItemInventory final : public Component {
public:
    static constexpr int NoSelectedSlot = -1;

    /// A slot's content or the selection changed.
    Event<> Changed;
    /// With the newly selected tool, or null.
    Event<const SpecialItemStaticData*> ActiveItemChanged;

    int SlotCount() const { return static_cast<int>(_slots.size()); }
    /// Null for an index out of range.
    const SpecialItemSlot* GetSlot(int index) const;
    int ActiveSlotIndex() const { return _activeSlotIndex; }
    const SpecialItemStaticData* ActiveItem() const;
    int ActiveItemCount() const;
    bool HasActiveItem() const { return ActiveItem() != nullptr; }

    /// Selecting the active slot again deselects it. An empty slot cannot be selected.
    void SelectSlot(int index);
    void Deselect();
    bool TryConsumeActiveItem() { return TryConsume(ActiveItem()); }
    /// Uses up one of a tool, selected or not.
    bool TryConsume(const SpecialItemStaticData* item);
    /// False for no tool, and when the bar is full of others.
    bool SetItemCount(const SpecialItemStaticData* item, int count);

    void Describe(Fields& fields) override;

private:
    struct InitialSlotConfig {
        const SpecialItemStaticData* item = nullptr;
        int count = 0;

        void Describe(Fields& fields);
    };

    void OnCreate() override;

    /// The selected slot if it holds the tool, else the first that does. Null when none does.
    SpecialItemSlot* SlotOf(const SpecialItemStaticData* item);
    void AnnounceContent();

    int _maxSlotCount = 5;
    std::vector<InitialSlotConfig> _initialSlots;
    SoundRef _chooseSound;
    std::vector<SpecialItemSlot> _slots;
    int _activeSlotIndex = NoSelectedSlot;
};

}  // namespace nightlark
