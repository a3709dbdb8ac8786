// Tells the tasks that the player was hit.
#pragma once

#include "core/services/service_locator.h"
#include "gameplay/tasks/task_service.h"
#include "player/health/player_health.h"

namespace nightlark {

// Passes each hit on as RegisterHpLost, which spoils the current run for tasks that allow no HP
// loss.
class PlayerHealthTaskReporter final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("playerHealth", _playerHealth); }

private:
    void OnCreate() override {
        if (!_playerHealth) {
            _playerHealth = &Require<PlayerHealth>();
        }
        _taskService = ServiceLocator::Container().Single<ITaskService>();
    }

    void OnEnable() override {
        // The callback uses the service unchecked, so without one it must not start listening.
        // OnCreate has to have run before this.
        if (_taskService) {
            ListenWhileEnabled(_playerHealth->DamageTaken,
                               [this] { _taskService->RegisterHpLost(); });
        }
    }

    Ref<PlayerHealth> _playerHealth;
    ITaskService* _taskService = nullptr;
};

}  // namespace nightlark
