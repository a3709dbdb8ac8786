// One pocket of the HUD's pocket bar.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"

namespace nightlark {

class PickableItem;

class InventorySlotView final : public Component {
public:
    /// With the pocket's index.
    Event<int> Clicked;

    void Construct(int slotIndex);
    void SetItem(const PickableItem* item) const;
    void SetSelected(bool isSelected) const { _selectedFrame->SetActive(isSelected); }
    void SetState(bool isHeavyLocked) const;

    void Describe(Fields& fields) override;

private:
    Ref<Button> _button;
    Ref<Object> _lockIcon;
    Ref<Object> _selectedFrame;
    Ref<Image> _itemIcon;
};

}  // namespace nightlark
