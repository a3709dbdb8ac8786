/*
 * Deletes an item's records by its world id from the loose items and the van's, in the current
 * progress or in one passed in.
 */
#include "gameplay/persistence/world_item_persistence_service.h"

#include "gameplay/items/pickable_item.h"

namespace nightlark {

void WorldItemPersistenceService::Remove(const PickableItem& item) {
    if (PlayerProgress* progress = _progressService.Progress()) {
        RemoveRecordsOf(item, *progress);
    }
}

void RemoveRecordsOf(const PickableItem& item, PlayerProgress& progress) {
    const std::string& id = item.WorldItemId();
    // Without an id there is no record to look for.
    if (!id.empty()) {
        progress.RemoveWorldItem(id);
        std::erase_if(progress.VanStoredItems, [&](const auto& record) { return record.Id == id; });
    }
}

}  // namespace nightlark
