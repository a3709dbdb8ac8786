// Turns loot into money. It leaves destroying the items to its caller.
#pragma once

#include <vector>

#include "core/services/service.h"
#include "engine/base/ref.h"

namespace nightlark {

class IPersistentProgressService;
class ISaveLoadService;
class ITutorialService;
class IWorldItemPersistenceService;
class PickableItem;

/// Both answer the money paid. An item that was already sold pays nothing.
class ILootSellService : public IService {
public:
    virtual int SellItem(PickableItem* item) = 0;
    virtual int SellItems(const std::vector<Ref<PickableItem>>& items) = 0;
};

class LootSellService final : public ILootSellService {
public:
    LootSellService(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                    IWorldItemPersistenceService& worldItemPersistenceService,
                    ITutorialService& tutorialService)
        : _progressService(progressService),
          _saveLoadService(saveLoadService),
          _worldItemPersistenceService(worldItemPersistenceService),
          _tutorialService(tutorialService) {}

    int SellItem(PickableItem* item) override;
    int SellItems(const std::vector<Ref<PickableItem>>& items) override;

private:
    IPersistentProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    IWorldItemPersistenceService& _worldItemPersistenceService;
    ITutorialService& _tutorialService;
};

}  // namespace nightlark
