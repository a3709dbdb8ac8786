/*
 * Scores tasks in two ways. Tasks about a single run are judged in CompleteMissionRun from the
 * stats gathered since StartMissionRun, while totals and noisy deliveries are written to the
 * progress as they happen. A task counts only once the one it requires is completed, and the
 * player claims its money through TryClaimReward. The run stats live in memory, so an unfinished
 * run's share is lost with the service.
 */
#include "gameplay/tasks/task_service.h"

#include <algorithm>

#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/time.h"

namespace nightlark {
namespace {

// Hands over the whole value, where CountOne adds to the saved one. With a target of 5, a value of
// 5 completes the task and 4 does not.
void Score(const TaskStaticData& task, int value, PlayerProgress& progress) {
    progress.SetTaskValue(task.Id(), value);
    if (value >= task.TargetValue()) {
        progress.CompleteTask(task.Id());
    }
}

}  // namespace

std::vector<TaskViewData> TaskService::GetTasks() const {
    std::vector<const TaskStaticData*> tasks = _staticDataService.ForTasks();
    std::ranges::stable_sort(tasks, {}, &TaskStaticData::Order);
    std::vector<TaskViewData> views;
    for (const TaskStaticData* task : tasks) {
        views.push_back(ViewOf(*task));
    }
    return views;
}

bool TaskService::TryClaimReward(std::string_view taskId) {
    const TaskStaticData* task = _staticDataService.ForTask(taskId);
    if (!task || !ViewOf(*task).CanClaimReward) {
        return false;
    }
    // Progress is not null here: without it ViewOf finds no completed task, and the claim was
    // refused above. Money and claimed mark go in before the one save, so it holds both.
    _progressService.Progress()->AddMoney(task->RewardMoney());
    _progressService.Progress()->ClaimTaskReward(taskId);
    _saveLoadService.SaveProgress();
    return true;
}

void TaskService::StartMissionRun(const std::string& levelKey) {
    // Replaces all the stats, so counts from a run that was not completed do not carry over.
    _runStats.Reset(levelKey, Time::Now());
    _hasActiveRun = true;
}

void TaskService::CompleteMissionRun() {
    PlayerProgress* progress = _progressService.Progress();
    if (!_hasActiveRun || !progress) {
        return;
    }
    // A task completed here unlocks those after it in the same walk.
    for (const TaskStaticData* task : _staticDataService.ForTasks()) {
        const std::optional<int> score = RunScore(*task);
        // A score of 0 is still a score: a run without heavy items sends 0 to Score, while an
        // empty optional leaves the task alone.
        if (score && IsUnlocked(*task) && !progress->IsTaskCompleted(task->Id())) {
            Score(*task, *score, *progress);
        }
    }
    _hasActiveRun = false;
    _saveLoadService.SaveProgress();
}

void TaskService::RegisterItemDeliveredToVan(const ItemStaticData& item) {
    PlayerProgress* progress = _progressService.Progress();
    if (!progress) {
        return;
    }
    if (_hasActiveRun) {
        ++_runStats.StolenItems;
        _runStats.StolenValue = SaturatingAdd(_runStats.StolenValue, item.Price);
        _runStats.HeavyItems += item.IsHeavy ? 1 : 0;
        _runStats.RareItems += item.Rarity == Rarity::Common ? 0 : 1;
    }
    // Counted before the loop, so a total task completed by this item can unlock a noisy one for
    // the same item.
    CountOne(TaskType::StealItemsTotal, *progress);
    for (const TaskStaticData* task : _staticDataService.ForTasks()) {
        if (item.IsNoisy && task->Type() == TaskType::DeliverNoisyItemToVan && IsUnlocked(*task)) {
            Score(*task, task->TargetValue(), *progress);
        }
    }
    _saveLoadService.SaveProgress();
}

void TaskService::RegisterDoorOpenedWithLockpick() {
    PlayerProgress* progress = _progressService.Progress();
    if (!progress) {
        return;
    }
    if (_hasActiveRun) {
        ++_runStats.LockedDoorsOpened;
    }
    CountOne(TaskType::OpenDoorWithLockpickTotal, *progress);
    _saveLoadService.SaveProgress();
}

void TaskService::RegisterHpLost() {
    if (_hasActiveRun) {
        _runStats.HasLostHp = true;
    }
}

// A task that requires no other is unlocked even without progress; one that does then stays
// locked.
bool TaskService::IsUnlocked(const TaskStaticData& task) const {
    const PlayerProgress* progress = _progressService.Progress();
    const std::string& required = task.RequiredCompletedTaskId();
    return required.empty() || (progress && progress->IsTaskCompleted(required));
}

TaskViewData TaskService::ViewOf(const TaskStaticData& task) const {
    const PlayerProgress* progress = _progressService.Progress();
    const TaskProgress* found = progress ? progress->GetTaskProgress(task.Id()) : nullptr;
    const TaskProgress saved = found ? *found : TaskProgress{};
    // A completed task shows a full bar even if its saved value is lower. Otherwise the value is
    // clamped below: with a target of 5, 7 shows as 5 and -2 as 0.
    const int value = saved.IsCompleted ? task.TargetValue() : saved.Value;
    return {.Id = task.Id(),
            .Description = task.Description(),
            .RewardMoney = task.RewardMoney(),
            .CurrentValue = std::max(0, std::min(value, task.TargetValue())),
            .TargetValue = task.TargetValue(),
            .ShowProgressBar = task.ShowProgressBar(),
            .IsUnlocked = IsUnlocked(task),
            .IsCompleted = saved.IsCompleted,
            .RewardClaimed = saved.RewardClaimed,
            .CanClaimReward = saved.IsCompleted && IsUnlocked(task) && !saved.RewardClaimed};
}

// A task completed here can unlock a later one of the same type, which then counts this event too:
// at 9 of 10 the first becomes 10, and the next goes from 0 to 1.
void TaskService::CountOne(TaskType type, PlayerProgress& progress) const {
    for (const TaskStaticData* task : _staticDataService.ForTasks()) {
        if (task->Type() != type || !IsUnlocked(*task) || progress.IsTaskCompleted(task->Id())) {
            continue;
        }
        int& value = progress.GetOrCreateTaskProgress(task->Id()).Value;
        value = SaturatingAdd(value, 1);
        if (value >= task->TargetValue()) {
            progress.CompleteTask(task->Id());
        }
    }
}

std::optional<int> TaskService::RunScore(const TaskStaticData& task) const {
    const auto when = [](bool counts, int score) {
        return counts ? std::optional(score) : std::nullopt;
    };
    switch (task.Type()) {
        case TaskType::VisitLocationAndReturnHome:
            return when(
                !task.TargetLevelKey().empty() && task.TargetLevelKey() == _runStats.LevelKey,
                task.TargetValue());
        case TaskType::StealItemsInSingleRun:
            return _runStats.StolenItems;
        case TaskType::StealHeavyItemsInSingleRun:
            return _runStats.HeavyItems;
        case TaskType::StealRareItemsInSingleRun:
            return _runStats.RareItems;
        case TaskType::OpenLockedDoorsInSingleRun:
            return _runStats.LockedDoorsOpened;
        case TaskType::StealValueWithoutHpLoss:
            return when(!_runStats.HasLostHp, _runStats.StolenValue);
        case TaskType::StealValueUnderTime:
            // The limit itself still counts: with 300 seconds, 300 passes and 301 does not.
            return when(Time::Now() - _runStats.StartTime <= task.TimeLimitSeconds(),
                        _runStats.StolenValue);
        // Covers types scored as they happen, such as totals and noisy deliveries.
        default:
            return std::nullopt;
    }
}

}  // namespace nightlark
