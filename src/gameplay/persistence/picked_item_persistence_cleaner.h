// An item that the player picks up is no longer saved as lying anywhere.
#pragma once

#include "gameplay/items/player_interaction.h"
#include "gameplay/persistence/world_item_persistence_service.h"

namespace nightlark {

class PickedItemPersistenceCleaner final : public Component {
public:
    void Construct(IWorldItemPersistenceService& service) {
        _worldItemPersistenceService = &service;
    }

private:
    void OnEnable() override {
        ListenWhileEnabled(Require<PlayerInteraction>().ItemPicked, [this](PickableItem& item) {
            if (_worldItemPersistenceService) {
                _worldItemPersistenceService->Remove(item);
            }
        });
    }

    IWorldItemPersistenceService* _worldItemPersistenceService = nullptr;
};

}  // namespace nightlark
