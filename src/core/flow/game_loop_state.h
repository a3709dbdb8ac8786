// The state of a mission under way.
#pragma once

#include "core/flow/game_state_machine.h"
#include "core/flow/level_controller.h"

namespace nightlark {

// Acts as the window's ILevelSelectionHandler, so LoadLevel leaves this state for LoadLevelState.
class GameLoopState final : public IState, public ILevelSelectionHandler {
public:
    GameLoopState(GameStateMachine& gameStateMachine, const ServiceLocator& services)
        : _gameStateMachine(gameStateMachine), _services(services) {}

    void Enter() override;
    void Exit() override {}
    /// Without saving.
    void LoadLevel(const LevelStaticData& level) override;

private:
    GameStateMachine& _gameStateMachine;
    // Services are looked up in Enter, so the constructor asks nothing of the locator.
    const ServiceLocator& _services;
};

}  // namespace nightlark
