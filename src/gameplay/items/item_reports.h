// Tells the analytics about an item. Nothing is sent without a sender or an item record.
#pragma once

#include "gameplay/items/pickable_item.h"
#include "monetization/event_sender.h"

namespace nightlark {

/// `report` takes the item's label, rarity and price, and then `detail`.
template <class Detail>
void ReportItem(void (EventSender::*report)(std::string_view, std::string_view, int, Detail),
                const PickableItem& item, Detail detail) {
    EventSender* events = EventSender::Instance();
    if (const ItemStaticData* record = item.ItemStaticData(); events && record) {
        (events->*report)(record->Label, EnumName(record->Rarity), record->Price, detail);
    }
}

}  // namespace nightlark
