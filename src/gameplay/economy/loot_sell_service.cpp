/*
 * Pays for items and takes them out of the world save. SellItems puts each item through SellItem,
 * then reports the whole batch to the event sender once, while a single SellItem reports just to
 * the tutorial.
 */
#include "gameplay/economy/loot_sell_service.h"

#include "core/progress/saved_progress.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/persistence/world_item_persistence_service.h"
#include "monetization/event_sender.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

int LootSellService::SellItem(PickableItem* item) {
    if (!item || !item->ItemStaticData() || item->IsRemovedFromWorldSave()) {
        return 0;
    }
    _progressService.Progress()->AddMoney(item->Price());
    // The check at the top looks for this mark, so an item worth 50 that is listed twice pays 50
    // once and counts as one.
    item->MarkRemovedFromWorldSave();
    _worldItemPersistenceService.Remove(*item);
    _tutorialService.Report(TutorialEventType::ItemSold);
    _saveLoadService.SaveProgress();
    return item->Price();
}

int LootSellService::SellItems(const std::vector<Ref<PickableItem>>& items) {
    int total = 0;
    int count = 0;
    for (const Ref<PickableItem>& item : items) {
        if (const int paid = SellItem(item.Get()); paid > 0) {
            total = SaturatingAdd(total, paid);
            ++count;
        }
    }
    if (total <= 0) {
        return 0;
    }
    if (auto* events = EventSender::Instance()) {
        events->ReportLootSold(count, total);
        events->ReportMoneyEarned("loot_sell", total, _progressService.Progress()->Money());
    }
    _saveLoadService.SaveProgress();
    return total;
}

}  // namespace nightlark
