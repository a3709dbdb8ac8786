/*
 * Draws one slot and passes on its button's click with the index given to Construct. It keeps no
 * slot, so SetSlot must be called again whenever the content changes.
 */
#include "gameplay/tools/special_item_slot_view.h"

#include "gameplay/tools/special_item_slot.h"

namespace nightlark {

void SpecialItemSlotView::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("icon", _icon);
    fields.Required("countText", _countText);
    fields.Required("selectedFrame", _selectedFrame);
    fields.Required("emptyIcon", _emptyIcon);
}

void SpecialItemSlotView::Construct(int slotIndex) {
    Listen(_button->Clicked, [this, slotIndex] { Clicked.Raise(slotIndex); });
}

void SpecialItemSlotView::SetSlot(const SpecialItemSlot* slot) const {
    const SpecialItemStaticData* item = slot ? slot->Item() : nullptr;
    _icon->Owner().SetActive(item != nullptr);
    _emptyIcon->SetActive(item == nullptr);
    _icon->SetSprite(item ? item->Icon() : Sprite{});
    // A non-null item implies a non-null slot, so Count can be read here.
    _countText->SetText(item ? std::to_string(slot->Count()) : "");
}

}  // namespace nightlark
