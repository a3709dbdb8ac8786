// The first state: it registers every service, and then loads the bootstrap scene.
#pragma once

#include "core/flow/game_state_machine.h"

namespace nightlark {

class BootstrapState final : public IState {
public:
    static constexpr const char* BootstrapSceneName = "_Bootstrap";
    static constexpr const char* RespawnCurtainPath = "UI/RespawnCurtain";

    BootstrapState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                   ServiceLocator& serviceLocator);

    void Enter() override;
    void Exit() override {}

private:
    void RegisterServices();
    template <class Interface, class Implementation, class... Args>
    Interface& Register(Args&&... args);

    GameStateMachine& _gameStateMachine;
    SceneLoader& _sceneLoader;
    ServiceLocator& _serviceLocator;
};

}  // namespace nightlark
