// Everything that outlives a level: the one record that is saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/progress/progress_parts.h"
#include "engine/base/event.h"

namespace nightlark {

/// The operations raise their events after the change. Editing the public lists raises nothing.
class PlayerProgress {
public:
    // Carries the new balance, not the difference.
    Event<int> MoneyChanged;
    Event<> SpecialItemsChanged;
    // Raised for a changed value, a completion or a claim. An entry that `GetOrCreateTaskProgress`
    // adds raises nothing by itself.
    Event<> TasksChanged;

    InventoryProgress Inventory;
    std::vector<WorldItemData> WorldItems;
    std::vector<WorldItemData> VanStoredItems;
    std::vector<DisplaySlotData> DisplaySlots;
    std::vector<TaskProgress> Tasks;
    std::vector<std::string> UnlockedDoorIds;
    std::vector<std::string> OpenedChestIds;
    TutorialProgress Tutorial;

    int Money() const { return _money; }
    void AddMoney(int value);
    // False, with nothing changed, for an amount that is not positive or exceeds the balance.
    bool TrySpendMoney(int value);

    const std::vector<SpecialItemProgress>& SpecialItems() const { return _specialItems; }
    void AddSpecialItem(SpecialItemType type, int count);
    /// A count of 0 or less removes the entry.
    void SetSpecialItemCount(SpecialItemType type, int count);
    int GetSpecialItemCount(SpecialItemType type) const;
    // Raises `SpecialItemsChanged` once for the whole list, however many entries differ.
    void ReplaceSpecialItems(std::vector<SpecialItemProgress> specialItems);

    /// From `WorldItems` only.
    void RemoveWorldItem(const std::string& id);

    bool IsChestOpened(std::string_view chestId) const;
    void OpenChest(std::string_view chestId);
    bool IsDoorUnlocked(std::string_view doorId) const;
    void UnlockDoor(std::string_view doorId);

    // Null for a task without an entry, which `IsTaskCompleted` and `IsTaskRewardClaimed` treat as
    // false. The pointer leads into `Tasks`, so do not keep it while that list may grow or shrink.
    const TaskProgress* GetTaskProgress(std::string_view taskId) const;
    // Edits through the reference raise no event. Use the methods below for changes that listeners
    // must hear of.
    TaskProgress& GetOrCreateTaskProgress(std::string_view taskId);
    bool IsTaskCompleted(std::string_view taskId) const;
    bool IsTaskRewardClaimed(std::string_view taskId) const;
    void SetTaskValue(std::string_view taskId, int value);
    void IncreaseTaskValue(std::string_view taskId, int value);
    void CompleteTask(std::string_view taskId);
    void ClaimTaskReward(std::string_view taskId);

    // One list of keys serves both saving and loading, which is why the fields go out as mutable
    // references and the method is not const. The keys are the stored names: after a renaming,
    // existing saves fall back to the default for that field. The events are left out, as they are
    // not state.
    void Serialize(auto& field) {
        field("_money", _money);
        field("_specialItems", _specialItems);
        field("Inventory", Inventory);
        field("WorldItems", WorldItems);
        field("VanStoredItems", VanStoredItems);
        field("DisplaySlots", DisplaySlots);
        field("Tasks", Tasks);
        field("UnlockedDoorIds", UnlockedDoorIds);
        field("OpenedChestIds", OpenedChestIds);
        field("Tutorial", Tutorial);
    }

private:
    const SpecialItemProgress* GetSpecialItemProgress(SpecialItemType type) const;
    SpecialItemProgress& GetOrCreateSpecialItemProgress(SpecialItemType type);

    // Not negative: `AddMoney` adds only positive amounts, `TrySpendMoney` refuses to overdraw and
    // loading rejects a negative number.
    int _money = 0;
    // Private, so that changes go through the methods that raise `SpecialItemsChanged`.
    std::vector<SpecialItemProgress> _specialItems;
};

}  // namespace nightlark
