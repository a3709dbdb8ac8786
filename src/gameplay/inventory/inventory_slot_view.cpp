/*
 * Shows one pocket's item, selection and lock, and passes on button clicks with the pocket's index
 * added. It holds no inventory state; its owner pushes each change in.
 */
#include "gameplay/inventory/inventory_slot_view.h"

#include "gameplay/items/pickable_item.h"

namespace nightlark {

void InventorySlotView::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("lockIcon", _lockIcon);
    fields.Required("selectedFrame", _selectedFrame);
    fields.Required("itemIcon", _itemIcon);
}

void InventorySlotView::Construct(int slotIndex) {
    Listen(_button->Clicked, [this, slotIndex] { Clicked.Raise(slotIndex); });
}

void InventorySlotView::SetItem(const PickableItem* item) const {
    _itemIcon->Owner().SetActive(item != nullptr);
    // An item without a record keeps the sprite set before, as only the icon's visibility has
    // changed.
    if (item && item->ItemStaticData()) {
        _itemIcon->SetSprite(item->ItemStaticData()->Icon);
    }
}

void InventorySlotView::SetState(bool isHeavyLocked) const {
    if (_lockIcon) {
        _lockIcon->SetActive(isHeavyLocked);
    }
    _button->SetInteractable(!isHeavyLocked);
}

}  // namespace nightlark
