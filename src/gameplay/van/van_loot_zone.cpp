#include "gameplay/van/van_loot_zone.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "gameplay/items/item_reports.h"

namespace nightlark {

std::vector<Ref<PickableItem>> VanLootZone::Items() const {
    std::vector<Ref<PickableItem>> items;
    for (const Contact& contact : _itemContacts) {
        items.push_back(contact.item);
    }
    return items;
}

bool VanLootZone::Encloses(const PickableItem& item) const {
    return std::ranges::any_of(Require<Collider>().Overlapping(), [&](const Collider* inside) {
        return inside->Owner().IsUnder(item.Owner());
    });
}

void VanLootZone::Remove(const PickableItem& item) {
    const auto contact = ContactOf(item);
    if (contact == _itemContacts.end()) {
        return;
    }
    _itemContacts.erase(contact);
    Log::Info("[VanLootZone] Forced remove: {}. Count: {}",
              item.ItemStaticData() ? item.ItemStaticData()->Id() : "", _itemContacts.size());
}

void VanLootZone::OnTriggerEnter(Collider& other) {
    auto* item = other.FindInParents<PickableItem>();
    if (!item) {
        return;
    }
    if (const auto contact = ContactOf(*item); contact != _itemContacts.end()) {
        ++contact->colliders;
        return;
    }
    _itemContacts.push_back({item, 1});
    ReportItem(&EventSender::ReportItemDeliveredToVan, *item, item->IsHeavy());
}

void VanLootZone::OnTriggerExit(Collider& other) {
    const auto* item = other.FindInParents<PickableItem>();
    const auto contact = item ? ContactOf(*item) : _itemContacts.end();
    if (contact != _itemContacts.end() && --contact->colliders <= 0) {
        _itemContacts.erase(contact);
    }
}

std::vector<VanLootZone::Contact>::iterator VanLootZone::ContactOf(const PickableItem& item) {
    return std::ranges::find_if(_itemContacts,
                                [&](const Contact& one) { return one.item == &item; });
}

LootTally TallyLoot(const VanLootZone* van) {
    LootTally tally;
    tally.inScene = static_cast<int>(FindAllInScene<PickableItem>(Inactive::Include).size());
    for (const Ref<PickableItem>& item : van ? van->Items() : std::vector<Ref<PickableItem>>{}) {
        ++tally.inVan;
        tally.valueInVan = SaturatingAdd(tally.valueInVan, item ? item->Price() : 0);
    }
    return tally;
}

}  // namespace nightlark
