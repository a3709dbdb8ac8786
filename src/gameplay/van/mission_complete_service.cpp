/*
 * Ends a mission: records the loot for the hub's van, counts it towards the tasks, reports the
 * run, saves and then loads the hub. The final save comes after the tasks have closed the run and
 * before the level change.
 */
#include "gameplay/van/mission_complete_service.h"

#include "core/flow/game_state_machine.h"
#include "core/flow/load_level_state.h"
#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/world.h"
#include "gameplay/items/hub_dropped_items_root.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/tasks/task_service.h"
#include "monetization/event_sender.h"

namespace nightlark {
namespace {

WorldItemData VanRecordOf(PickableItem& item, const Object& lootRoot) {
    // The pose is stored relative to the loot root, so it does not depend on where that root
    // stands. An item and a root both turned 90 degrees about the same axis give no rotation.
    const Quat rotation = glm::inverse(lootRoot.Rotation()) * item.Owner().Rotation();
    return {item.EnsureWorldItemId(), item.ItemStaticData()->Id(), HubSceneKey,
            Vector3Extensions::AsVectorData(lootRoot.ToLocal(item.Owner().Position())),
            Vector3Extensions::AsVectorData(ToEuler(rotation))};
}

}  // namespace

void MissionCompleteService::CompleteMission(const std::vector<Ref<PickableItem>>& lootItems,
                                             const Object& lootRoot) {
    std::vector<Ref<PickableItem>> stolen = lootItems;
    // The later steps dereference the item and its static data. With five entries of which one is
    // null, the report says four stolen of five.
    std::erase_if(stolen, [](const auto& item) { return !item || !item->ItemStaticData(); });

    // Counting an item saves, so all of them are stored first: no save holds half a haul. Earlier
    // hauls stay beside this one until they are sold.
    std::vector<WorldItemData>& stored = _progressService.Progress()->VanStoredItems;
    for (const Ref<PickableItem>& item : stolen) {
        WorldItemData record = VanRecordOf(*item, lootRoot);
        // An item already stored under the same id is replaced by its new record, so it is not
        // kept twice.
        std::erase_if(stored, [&](const WorldItemData& one) { return one.Id == record.Id; });
        stored.push_back(std::move(record));
    }

    int stolenValue = 0;
    for (const Ref<PickableItem>& item : stolen) {
        _taskService.RegisterItemDeliveredToVan(*item->ItemStaticData());
        stolenValue = SaturatingAdd(stolenValue, item->Price());
    }
    _taskService.CompleteMissionRun();
    if (auto* events = EventSender::Instance()) {
        events->ReportMissionCompleted(ActiveSceneName(), static_cast<int>(stolen.size()),
                                       static_cast<int>(lootItems.size()), stolenValue);
    }
    _saveLoadService.SaveProgress();
    _stateMachine.Enter<LoadLevelState>(
        LoadLevelPayload{_staticDataService.ForHub(), LoadLevelPayload::HubReturnPoint});
}

}  // namespace nightlark
