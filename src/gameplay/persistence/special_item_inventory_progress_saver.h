// Keeps the tool bar and the saved record's tool counts equal, whichever of the two changes.
#pragma once

#include "core/progress/saved_progress.h"
#include "gameplay/tools/special_item_inventory.h"

namespace nightlark {

class IStaticDataService;

class SpecialItemInventoryProgressSaver final : public Component, public ISavedProgress {
public:
    void LoadProgress(PlayerProgress& progress) override;
    void UpdateProgress(PlayerProgress& progress) override;

    void Describe(Fields& fields) override { fields.Optional("inventory", _inventory); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ApplyToBar(const PlayerProgress& progress);

    Ref<SpecialItemInventory> _inventory;
    IStaticDataService* _staticDataService = nullptr;
    Subscription _recordChanged;
    Subscription _barChanged;
    bool _isCopying = false;  // each side's change would otherwise echo from the other
};

}  // namespace nightlark
