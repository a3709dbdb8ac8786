/*
 * Lets the player put one item on a shelf, take it back, and find it there again after loading.
 * Interact and LoadProgress both place through TryPlace, while UpdateProgress writes what the slot
 * holds into the progress. Interact calls Save after a successful change; LoadProgress does not.
 */
#include "gameplay/economy/item_display_slot.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/items/player_interaction.h"
#include "gameplay/persistence/world_item_persistence_service.h"

namespace nightlark {

void ItemDisplaySlot::Describe(Fields& fields) {
    fields.Required("slotId", _slotId);
    fields.Required("itemPoint", _itemPoint);
    fields.Optional("outline", _outline);
}

void ItemDisplaySlot::Construct(IGameFactory& gameFactory, IStaticDataService& staticDataService,
                                ISaveLoadService& saveLoadService) {
    ItemRestorer::Construct(gameFactory, staticDataService);
    _saveLoadService = &saveLoadService;
}

void ItemDisplaySlot::Interact(PlayerInteraction& player) {
    if (!_placedItem) {
        if (TryPlace(player.ExtractActiveItemForPlacement())) {
            Save();
        } else {
            player.ShowInteractionHint("Take the object in your hand");
        }
    } else if (player.StartPickUp(*_placedItem)) {
        // The slot is emptied before Save, so a save that reads it now writes no record for the
        // item just taken.
        std::exchange(_placedItem, {})->MarkRemovedFromDisplaySlot();
        Save();
    } else {
        player.ShowInteractionHint("Сначала освободите руки");
    }
}

void ItemDisplaySlot::LoadProgress(PlayerProgress& progress) {
    const auto record =
        std::ranges::find_if(progress.DisplaySlots, [this](const auto& one) { return IsOwn(one); });
    // Without a record the slot stays as it is. A null from Rebuild has no effect either, because
    // TryPlace ignores it.
    if (record != progress.DisplaySlots.end()) {
        TryPlace(
            Rebuild(record->ItemStaticDataId, {_itemPoint->Position(), _itemPoint->Rotation()}));
    }
}

void ItemDisplaySlot::UpdateProgress(PlayerProgress& progress) {
    // Erasing first keeps at most one record for this slot, however often it is saved, and leaves
    // none once the slot is empty. An item without static data has no id to store, so it gets no
    // record.
    std::erase_if(progress.DisplaySlots, [this](const auto& record) { return IsOwn(record); });
    if (_placedItem && _placedItem->ItemStaticData()) {
        progress.DisplaySlots.push_back(
            {_slotId, ActiveSceneName(), _placedItem->ItemStaticData()->Id()});
        RemoveRecordsOf(*_placedItem, progress);
    }
}

bool ItemDisplaySlot::TryPlace(PickableItem* item) {
    if (item) {
        _placedItem = item;
        item->PlaceToDisplaySlot(_itemPoint.Get());
    }
    return item != nullptr;
}

bool ItemDisplaySlot::IsOwn(const DisplaySlotData& record) const {
    return record.SlotId == _slotId && record.SceneKey == ActiveSceneName();
}

void ItemDisplaySlot::Save() const {
    if (_saveLoadService) {
        _saveLoadService->SaveProgress();
    }
}

}  // namespace nightlark
