/*
 * Sells the contents of the loot zone in one batch, then destroys the items and plays the sound.
 */
#include "gameplay/economy/sell_all_loot_interactable.h"

#include "core/services/service_locator.h"
#include "engine/scene/world.h"
#include "gameplay/economy/loot_sell_service.h"
#include "gameplay/items/pickable_item.h"

namespace nightlark {

void SellAllLootInteractable::Describe(Fields& fields) {
    fields.Required("vanLootZone", _vanLootZone);
    fields.Optional("sellSound", _sellSound);
}

void SellAllLootInteractable::OnCreate() {
    _lootSellService = ServiceLocator::Container().Single<ILootSellService>();
}

void SellAllLootInteractable::Interact(PlayerInteraction& /*player*/) {
    // A local copy of the list: the loop below walks it while destroying items, so changes to the
    // zone's own list cannot disturb it.
    const std::vector<Ref<PickableItem>> items = _vanLootZone->Items();
    if (!_lootSellService || _lootSellService->SellItems(items) <= 0) {
        return;
    }
    for (const Ref<PickableItem>& item : items) {
        if (item) {
            Destroy(item->Owner());
        }
    }
    PlayAttached(_sellSound, Owner());
}

}  // namespace nightlark
