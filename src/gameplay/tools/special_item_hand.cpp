/*
 * Swaps the object held at the hold point: Show clears the old one first, so null or a tool
 * without a hand template leaves the hand empty.
 */
#include "gameplay/tools/special_item_hand.h"

#include "engine/scene/world.h"

namespace nightlark {

void SpecialItemHand::Show(const SpecialItemStaticData* item) {
    Clear();
    if (item && item->HandTemplate()) {
        _visibleItem = &Instantiate(*item->HandTemplate(), _holdPoint.Get());
        _visibleItem->SetLocalPosition(item->HoldLocalPosition());
        _visibleItem->SetLocalRotation(FromEuler(item->HoldLocalRotation()));
    }
}

void SpecialItemHand::Clear() {
    if (_visibleItem) {
        Destroy(*_visibleItem);
    }
}

}  // namespace nightlark
