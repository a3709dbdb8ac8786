/*
 * Changes and queries the player's saved state: money, special items, world items, chests, doors
 * and tasks. Lookups are linear searches by id or type, and the `GetOrCreate` methods append an
 * entry when the search finds none. Changes to money, special items and tasks raise an event once
 * the new value is in place, so a listener reads the updated record. Chests, doors and world items
 * change without one.
 */
#include "core/progress/player_progress.h"

#include <algorithm>

namespace nightlark {
namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// An empty id is dropped and a repeated one is not added again, so opening the same chest twice
// leaves one entry.
void AddOnce(std::vector<std::string>& ids, std::string_view id) {
    if (!id.empty() && !Contains(ids, id)) {
        ids.emplace_back(id);
    }
}

}  // namespace

void PlayerProgress::AddMoney(int value) {
    if (value > 0) {
        // Stops at the limit of the type instead of wrapping round to a negative balance.
        _money = SaturatingAdd(_money, value);
        MoneyChanged.Raise(_money);
    }
}

bool PlayerProgress::TrySpendMoney(int value) {
    // An amount of zero is refused too. With 50 in hand, 50 succeeds and leaves 0, while 51
    // changes nothing.
    if (value <= 0 || _money < value) {
        return false;
    }
    _money -= value;
    MoneyChanged.Raise(_money);
    return true;
}

void PlayerProgress::AddSpecialItem(SpecialItemType type, int count) {
    if (count > 0) {
        SetSpecialItemCount(type, SaturatingAdd(GetSpecialItemCount(type), count));
    }
}

void PlayerProgress::SetSpecialItemCount(SpecialItemType type, int count) {
    if (count > 0) {
        GetOrCreateSpecialItemProgress(type).Count = count;
    } else {
        // Dropping the entry keeps zero counts out of the list. `GetSpecialItemCount` answers 0
        // for a missing one.
        std::erase_if(_specialItems, [&](const auto& entry) { return entry.Type == type; });
    }
    SpecialItemsChanged.Raise();
}

int PlayerProgress::GetSpecialItemCount(SpecialItemType type) const {
    const SpecialItemProgress* entry = GetSpecialItemProgress(type);
    return entry ? entry->Count : 0;
}

void PlayerProgress::ReplaceSpecialItems(std::vector<SpecialItemProgress> specialItems) {
    // The list is taken as given: duplicates are not merged, and the lookups see only the first
    // entry of a type.
    _specialItems = std::move(specialItems);
    SpecialItemsChanged.Raise();
}

void PlayerProgress::RemoveWorldItem(const std::string& id) {
    // The lambda holds its own copy of the id, because the caller may pass the `Id` of an item in
    // this very list, and erasing moves the items about.
    std::erase_if(WorldItems, [id](const WorldItemData& item) { return item.Id == id; });
}

bool PlayerProgress::IsChestOpened(std::string_view chestId) const {
    return Contains(OpenedChestIds, chestId);
}

void PlayerProgress::OpenChest(std::string_view chestId) {
    AddOnce(OpenedChestIds, chestId);
}

bool PlayerProgress::IsDoorUnlocked(std::string_view doorId) const {
    return Contains(UnlockedDoorIds, doorId);
}

void PlayerProgress::UnlockDoor(std::string_view doorId) {
    AddOnce(UnlockedDoorIds, doorId);
}

const TaskProgress* PlayerProgress::GetTaskProgress(std::string_view taskId) const {
    const auto task = std::ranges::find(Tasks, taskId, &TaskProgress::TaskId);
    return task == Tasks.end() ? nullptr : &*task;
}

TaskProgress& PlayerProgress::GetOrCreateTaskProgress(std::string_view taskId) {
    const auto task = std::ranges::find(Tasks, taskId, &TaskProgress::TaskId);
    // Appending may move the list, which invalidates pointers and references to tasks obtained
    // earlier.
    return task == Tasks.end() ? Tasks.emplace_back(TaskProgress{std::string(taskId)}) : *task;
}

bool PlayerProgress::IsTaskCompleted(std::string_view taskId) const {
    const TaskProgress* task = GetTaskProgress(taskId);
    return task && task->IsCompleted;
}

bool PlayerProgress::IsTaskRewardClaimed(std::string_view taskId) const {
    const TaskProgress* task = GetTaskProgress(taskId);
    return task && task->RewardClaimed;
}

void PlayerProgress::SetTaskValue(std::string_view taskId, int value) {
    // `exchange` returns the old value: going from 3 to 5 raises the event, from 3 to 3 does not.
    // An unknown task gets its entry either way.
    if (std::exchange(GetOrCreateTaskProgress(taskId).Value, value) != value) {
        TasksChanged.Raise();
    }
}

void PlayerProgress::IncreaseTaskValue(std::string_view taskId, int value) {
    if (value > 0) {
        TaskProgress& task = GetOrCreateTaskProgress(taskId);
        task.Value = SaturatingAdd(task.Value, value);
        TasksChanged.Raise();
    }
}

void PlayerProgress::CompleteTask(std::string_view taskId) {
    // Only the first completion raises the event, since later calls find the flag already true.
    if (!std::exchange(GetOrCreateTaskProgress(taskId).IsCompleted, true)) {
        TasksChanged.Raise();
    }
}

void PlayerProgress::ClaimTaskReward(std::string_view taskId) {
    // Records the claim and no more. It neither pays out nor looks at `IsCompleted`, so both are
    // up to the caller.
    if (!std::exchange(GetOrCreateTaskProgress(taskId).RewardClaimed, true)) {
        TasksChanged.Raise();
    }
}

const SpecialItemProgress* PlayerProgress::GetSpecialItemProgress(SpecialItemType type) const {
    const auto entry = std::ranges::find(_specialItems, type, &SpecialItemProgress::Type);
    return entry == _specialItems.end() ? nullptr : &*entry;
}

SpecialItemProgress& PlayerProgress::GetOrCreateSpecialItemProgress(SpecialItemType type) {
    const auto entry = std::ranges::find(_specialItems, type, &SpecialItemProgress::Type);
    return entry == _specialItems.end() ? _specialItems.emplace_back(SpecialItemProgress{type})
                                        : *entry;
}

}  // namespace nightlark
