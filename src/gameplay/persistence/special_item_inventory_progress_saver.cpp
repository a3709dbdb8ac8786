/*
 * Copies tool counts both ways between the tool bar and the progress. Loading subscribes to both
 * and then fills the bar; from then on a change of the record runs ApplyToBar and a change of the
 * bar runs UpdateProgress. The two share one flag, which stops a copy from setting off the copy
 * back.
 */
#include "gameplay/persistence/special_item_inventory_progress_saver.h"

#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"

namespace nightlark {

void SpecialItemInventoryProgressSaver::OnCreate() {
    if (!_inventory) {
        _inventory = Find<SpecialItemInventory>();
    }
    _staticDataService = ServiceLocator::Container().Single<IStaticDataService>();
}

void SpecialItemInventoryProgressSaver::OnDestroy() {
    // The callbacks capture this object, so they must end with it.
    _recordChanged.Cancel();
    _barChanged.Cancel();
}

void SpecialItemInventoryProgressSaver::LoadProgress(PlayerProgress& progress) {
    if (!_inventory || !_staticDataService) {
        return;
    }
    _recordChanged = progress.SpecialItemsChanged.Subscribe([&] { ApplyToBar(progress); });
    // If the record waited for the next save, a purchase would bring back the tools used up since.
    _barChanged = _inventory->Changed.Subscribe([&] { UpdateProgress(progress); });
    ApplyToBar(progress);
}

void SpecialItemInventoryProgressSaver::UpdateProgress(PlayerProgress& progress) {
    if (!_inventory || std::exchange(_isCopying, true)) {
        return;
    }
    std::vector<SpecialItemProgress> counts;
    for (int i = 0; i < _inventory->SlotCount(); ++i) {
        // An empty slot adds no entry, so a tool that is used up drops out of the record.
        if (const SpecialItemSlot* slot = _inventory->GetSlot(i); slot->HasItems()) {
            counts.push_back({slot->Item()->Type(), slot->Count()});
        }
    }
    progress.ReplaceSpecialItems(std::move(counts));
    _isCopying = false;
}

void SpecialItemInventoryProgressSaver::ApplyToBar(const PlayerProgress& progress) {
    if (std::exchange(_isCopying, true)) {
        return;
    }
    // The loop walks a copy, so a change to the record meanwhile cannot break the iteration.
    for (const SpecialItemProgress& saved : std::vector(progress.SpecialItems())) {
        if (const SpecialItemStaticData* tool = _staticDataService->ForSpecialItem(saved.Type)) {
            _inventory->SetItemCount(tool, saved.Count);
        } else {
            Log::Warning("Special item static data not found: {}", EnumName(saved.Type));
        }
    }
    _isCopying = false;
}

}  // namespace nightlark
