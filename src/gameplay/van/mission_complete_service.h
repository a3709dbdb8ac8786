// Ends a mission at the van: stores the loot, counts it for the tasks and returns to the hub.
#pragma once

#include <vector>

#include "core/services/service.h"
#include "engine/scene/object.h"

namespace nightlark {

class GameStateMachine;
class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;
class ITaskService;
class PickableItem;

class IMissionCompleteService : public IService {
public:
    /// Loot joins whatever the hub's van still holds; an item stored there already is stored anew.
    virtual void CompleteMission(const std::vector<Ref<PickableItem>>& lootItems,
                                 const Object& lootRoot) = 0;
};

class MissionCompleteService final : public IMissionCompleteService {
public:
    MissionCompleteService(GameStateMachine& stateMachine,
                           IPersistentProgressService& progressService,
                           ISaveLoadService& saveLoadService, IStaticDataService& staticDataService,
                           ITaskService& taskService)
        : _stateMachine(stateMachine),
          _progressService(progressService),
          _saveLoadService(saveLoadService),
          _staticDataService(staticDataService),
          _taskService(taskService) {}

    void CompleteMission(const std::vector<Ref<PickableItem>>& lootItems,
                         const Object& lootRoot) override;

private:
    GameStateMachine& _stateMachine;
    IPersistentProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    IStaticDataService& _staticDataService;
    ITaskService& _taskService;
};

}  // namespace nightlark
