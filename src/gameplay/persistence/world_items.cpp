/*
 * Writes the hub's free items into the progress and builds saved items again on load. The saver
 * drops the hub's old records and makes new ones from what lies in the scene, while van records
 * are kept as long as their item is not found outside the van. The restorers use Rebuild with
 * world poses for the loose items and poses relative to the van root for the stored ones.
 */
#include "gameplay/persistence/world_items.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "gameplay/items/hub_dropped_items_root.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/items/player_interaction.h"
#include "gameplay/van/van_loot_zone.h"

namespace nightlark {
namespace {

/// Pocketed items are inactive, so no search finds them.
bool IsFree(const PickableItem& item) {
    return item.ItemStaticData() && !item.IsRemovedFromWorldSave() &&
           !item.IsPlacedInDisplaySlot() && !item.FindInParents<PlayerInteraction>();
}

}  // namespace

void WorldItemsSaver::UpdateProgress(PlayerProgress& progress) {
    if (ActiveSceneName() != HubSceneKey) {
        return;
    }
    std::erase_if(progress.WorldItems,
                  [](const auto& record) { return record.SceneKey == HubSceneKey; });

    const auto* van = FindInScene<VanLootZone>();
    for (PickableItem* item : FindAllInScene<PickableItem>()) {
        if (!IsFree(*item)) {
            continue;
        }
        const std::string& id = item->EnsureWorldItemId();
        const auto isItsRecord = [&](const WorldItemData& record) { return record.Id == id; };
        // An item carried out of the van loses its van record here, and so gets a loose one just
        // below.
        if (!van || !van->Encloses(*item)) {
            std::erase_if(progress.VanStoredItems, isItsRecord);
        }
        // An item in the van without a van record is saved as a loose one.
        if (std::ranges::none_of(progress.VanStoredItems, isItsRecord)) {
            progress.WorldItems.push_back(
                {id, item->ItemStaticData()->Id(), HubSceneKey,
                 Vector3Extensions::AsVectorData(item->Owner().Position()),
                 Vector3Extensions::AsVectorData(ToEuler(item->Owner().Rotation()))});
        }
    }
}

void WorldItemsRestorer::LoadProgress(PlayerProgress& progress) {
    for (const WorldItemData& record : progress.WorldItems) {
        if (record.SceneKey == ActiveSceneName()) {
            Rebuild(record, nullptr);
        }
    }
}

void VanStoredItemsRestorer::LoadProgress(PlayerProgress& progress) {
    // Hauls of several missions may have used one spot, and the hub's own items may lie there.
    const auto* van = _vanRoot ? _vanRoot->FindInParents<VanLootZone>() : nullptr;
    VanLootZone::Room room;
    for (const WorldItemData& record : progress.VanStoredItems) {
        PickableItem* item = Rebuild(record, _vanRoot.Get());
        // Rebuild gives null for an unknown id; that record is skipped but stays in the progress.
        if (item && van) {
            van->Stow(*item, room);
        }
    }
}

}  // namespace nightlark
