/*
 * Sells an item whose collider enters the trigger, then plays the sound and particles for it and
 * destroys it.
 */
#include "gameplay/economy/loot_sell_trigger.h"

#include "engine/scene/world.h"
#include "gameplay/economy/loot_sell_service.h"
#include "gameplay/items/pickable_item.h"

namespace nightlark {

void LootSellTrigger::Describe(Fields& fields) {
    fields.Optional("sellSound", _sellSound);
    fields.Optional("sellEpicSound", _sellEpicSound);
    fields.Optional("sellParticle", _sellParticle);
}

void LootSellTrigger::OnTriggerEnter(Collider& other) {
    auto* item = other.FindInParents<PickableItem>();
    // SellItem answers 0 for null, so a collider without an item ends here and the item can be
    // used below without a check.
    if (!_lootSellService || _lootSellService->SellItem(item) <= 0) {
        return;
    }
    PlayAttached(item->Rarity() >= Rarity::Epic ? _sellEpicSound : _sellSound, Owner());
    if (_sellParticle) {
        _sellParticle->Owner().SetActive(true);
        _sellParticle->Owner().SetPosition(other.Owner().Position());
        _sellParticle->Play();
    }
    Destroy(item->Owner());
}

}  // namespace nightlark
