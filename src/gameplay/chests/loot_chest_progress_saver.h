// Remembers for good that a chest was opened, and keeps it out of later loads.
#pragma once

#include <optional>
#include <string>

#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "gameplay/chests/loot_chest.h"

namespace nightlark {

class LootChestProgressSaver final : public Component, public ISavedProgressReader {
public:
    /// Nothing for a chest that is not saved.
    std::optional<std::string> SavedId() const {
        return _saveOpenedState ? std::optional(_chestId) : std::nullopt;
    }

    void LoadProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnOpened();
    bool HasIdOrWarns() const;

    bool _saveOpenedState = false;
    std::string _chestId;
    Ref<LootChest> _lootChest;
    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

}  // namespace nightlark
