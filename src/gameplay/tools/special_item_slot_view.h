// One slot of the HUD's tool bar.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace nightlark {

class SpecialItemSlot;

class SpecialItemSlotView final : public Component {
public:
    /// With the slot's index.
    Event<int> Clicked;

    void Construct(int slotIndex);
    /// Null shows as an empty slot.
    void SetSlot(const SpecialItemSlot* slot) const;
    void SetSelected(bool isSelected) const { _selectedFrame->SetActive(isSelected); }

    void Describe(Fields& fields) override;

private:
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Text> _countText;
    Ref<Object> _selectedFrame;
    Ref<Object> _emptyIcon;
};

}  // namespace nightlark
