// Saves the progress once a chest's loot is out.
#pragma once

#include "core/progress/saved_progress.h"
#include "core/services/service_locator.h"
#include "gameplay/chests/loot_chest.h"

namespace nightlark {

// Waits for LootDropped instead of Opened, so the save comes after the time allowed for the shots.
// It records nothing about the chest itself.
class LootChestSaveTrigger final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("chest", _chest); }

private:
    void OnCreate() override {
        if (!_chest) {
            _chest = &Require<LootChest>();
        }
        _saveLoadService = ServiceLocator::Container().Single<ISaveLoadService>();
    }

    void OnEnable() override {
        // Without a save service it does not listen at all, so the handler can use the pointer
        // unchecked.
        if (_saveLoadService) {
            ListenWhileEnabled(_chest->LootDropped, [this] { _saveLoadService->SaveProgress(); });
        }
    }

    Ref<LootChest> _chest;
    ISaveLoadService* _saveLoadService = nullptr;
};

}  // namespace nightlark
