// Counts what the player does towards the tasks, and pays their rewards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/service.h"
#include "core/static_data/enums.h"

namespace nightlark {

class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;
class ItemStaticData;
class PlayerProgress;
class TaskStaticData;

/// One row of the task list.
struct TaskViewData {
    std::string Id;
    std::string Description;
    int RewardMoney = 0;
    int CurrentValue = 0;
    int TargetValue = 0;
    bool ShowProgressBar = false;
    bool IsUnlocked = false;
    bool IsCompleted = false;
    bool RewardClaimed = false;
    bool CanClaimReward = false;
};

/// What one mission run has achieved so far. It is not saved.
struct MissionRunTaskStats {
    std::string LevelKey;
    double StartTime = 0;  // game time
    int StolenItems = 0;
    int HeavyItems = 0;
    int RareItems = 0;
    int LockedDoorsOpened = 0;
    int StolenValue = 0;
    bool HasLostHp = false;

    void Reset(std::string levelKey, double startTime) { *this = {std::move(levelKey), startTime}; }
};

class ITaskService : public IService {
public:
    /// By their `Order`.
    virtual std::vector<TaskViewData> GetTasks() const = 0;
    virtual bool TryClaimReward(std::string_view taskId) = 0;
    virtual void StartMissionRun(const std::string& levelKey) = 0;
    virtual void CompleteMissionRun() = 0;
    virtual void RegisterItemDeliveredToVan(const ItemStaticData& item) = 0;
    virtual void RegisterDoorOpenedWithLockpick() = 0;
    virtual void RegisterHpLost() = 0;
};

class TaskService final : public ITaskService {
public:
    TaskService(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                ISaveLoadService& saveLoadService)
        : _progressService(progressService),
          _staticDataService(staticDataService),
          _saveLoadService(saveLoadService) {}

    std::vector<TaskViewData> GetTasks() const override;
    bool TryClaimReward(std::string_view taskId) override;
    void StartMissionRun(const std::string& levelKey) override;
    void CompleteMissionRun() override;
    void RegisterItemDeliveredToVan(const ItemStaticData& item) override;
    void RegisterDoorOpenedWithLockpick() override;
    void RegisterHpLost() override;

private:
    bool IsUnlocked(const TaskStaticData& task) const;
    TaskViewData ViewOf(const TaskStaticData& task) const;
    void CountOne(TaskType type, PlayerProgress& progress) const;
    /// What the run that is ending scores for a task; nothing when it does not count.
    std::optional<int> RunScore(const TaskStaticData& task) const;

    IPersistentProgressService& _progressService;
    IStaticDataService& _staticDataService;
    ISaveLoadService& _saveLoadService;
    MissionRunTaskStats _runStats;
    bool _hasActiveRun = false;
};

}  // namespace nightlark
