// Loads the saved progress, or starts a new one, and goes on to the hub.
#pragma once

#include "core/flow/game_state_machine.h"

namespace nightlark {

class LoadProgressState final : public IState {
public:
    static constexpr int StartingMoney = 100;

    LoadProgressState(GameStateMachine& gameStateMachine, const ServiceLocator& services)
        : _gameStateMachine(gameStateMachine), _services(services) {}

    void Enter() override;
    void Exit() override {}

private:
    GameStateMachine& _gameStateMachine;
    const ServiceLocator& _services;
};

}  // namespace nightlark
