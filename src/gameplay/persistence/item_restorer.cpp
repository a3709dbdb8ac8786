/*
 * Builds an item from its saved id and pose: static data gives the record and the game factory
 * makes the object, while the second overload first works out the world pose.
 */
#include "gameplay/persistence/item_restorer.h"

#include "core/factories/game_factory.h"
#include "core/static_data/static_data_service.h"
#include "gameplay/items/pickable_item.h"

namespace nightlark {

void ItemRestorer::Construct(IGameFactory& gameFactory, IStaticDataService& staticDataService) {
    _gameFactory = &gameFactory;
    _staticDataService = &staticDataService;
}

PickableItem* ItemRestorer::Rebuild(std::string_view itemId, Pose pose) const {
    ItemStaticData* record = _staticDataService ? _staticDataService->ForItem(itemId) : nullptr;
    // Construct sets both services together, so a record found here means that the factory is
    // there too.
    if (!record) {
        return nullptr;
    }
    return &_gameFactory->CreateItem(*record, pose.position, pose.rotation).Require<PickableItem>();
}

PickableItem* ItemRestorer::Rebuild(const WorldItemData& record, const Object* root) const {
    Pose pose{record.Position.AsVector(), FromEuler(record.Rotation.AsVector())};
    if (root) {
        pose = {root->ToWorld(pose.position), root->Rotation() * pose.rotation};
    }
    PickableItem* item = Rebuild(record.ItemStaticDataId, pose);
    if (item) {
        // The new item keeps the saved id, so later saves and removals find its record.
        item->SetWorldItemId(record.Id);
    }
    return item;
}

}  // namespace nightlark
