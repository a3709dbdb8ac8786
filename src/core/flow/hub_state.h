// The state of the player in the hub, between two missions.
#pragma once

#include "core/flow/game_state_machine.h"
#include "core/flow/level_controller.h"

namespace nightlark {

class HubController;
class Object;

class HubState final : public IState, public ILevelSelectionHandler {
public:
    HubState(GameStateMachine& gameStateMachine, const ServiceLocator& services)
        : _gameStateMachine(gameStateMachine), _services(services) {}

    void Enter() override;
    void Exit() override {}
    /// Saves first.
    void LoadLevel(const LevelStaticData& level) override;

private:
    void WireComputers(Object* hud) const;
    void CreateLevelCards(HubController& map) const;

    GameStateMachine& _gameStateMachine;
    const ServiceLocator& _services;
};

}  // namespace nightlark
