/*
 * Records a chest's id in the player's progress as soon as the chest starts to open, and saves at
 * once. When progress is loaded and already holds that id, the owner is switched off. Both paths
 * need saving to be turned on and an id that is not empty.
 */
#include "gameplay/chests/loot_chest_progress_saver.h"

#include "core/services/service_locator.h"

namespace nightlark {

void LootChestProgressSaver::Describe(Fields& fields) {
    fields.Optional("saveOpenedState", _saveOpenedState);
    fields.Optional("chestId", _chestId);
    fields.Optional("lootChest", _lootChest);
}

void LootChestProgressSaver::OnCreate() {
    // Settled here because OnEnable uses the chest without a check.
    if (!_lootChest) {
        _lootChest = &Require<LootChest>();
    }
    _progressService = ServiceLocator::Container().Single<IPersistentProgressService>();
    _saveLoadService = ServiceLocator::Container().Single<ISaveLoadService>();
}

void LootChestProgressSaver::OnEnable() {
    ListenWhileEnabled(_lootChest->Opened, [this] { OnOpened(); });
}

void LootChestProgressSaver::LoadProgress(PlayerProgress& progress) {
    // The setting is tested first, so a chest that is not saved gives no warning about its id.
    // Chests that share an id also share their opened state.
    if (_saveOpenedState && HasIdOrWarns() && progress.IsChestOpened(_chestId)) {
        Owner().SetActive(false);
    }
}

void LootChestProgressSaver::OnOpened() {
    PlayerProgress* progress = _progressService ? _progressService->Progress() : nullptr;
    if (_saveOpenedState && progress && HasIdOrWarns()) {
        // The id must be recorded before the save, or the save would not contain it.
        progress->OpenChest(_chestId);
        _saveLoadService->SaveProgress();
    }
}

bool LootChestProgressSaver::HasIdOrWarns() const {
    if (_chestId.empty()) {
        Log::Warning("Chest id is empty on {}", Owner().Name());
    }
    return !_chestId.empty();
}

}  // namespace nightlark
