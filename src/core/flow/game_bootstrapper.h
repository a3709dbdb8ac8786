// Starts the game, and owns it for the whole run.
#pragma once

#include <memory>

#include "core/flow/game_state_machine.h"
#include "core/flow/scene_loader.h"
#include "engine/scene/template.h"

namespace nightlark {

class Game {
public:
    Game(IRoutineRunner& routineRunner, LoadingCurtain& loadingCurtain);

    nightlark::GameStateMachine& GameStateMachine() { return _gameStateMachine; }

private:
    SceneLoader _sceneLoader;
    nightlark::GameStateMachine _gameStateMachine;
};

class GameBootstrapper final : public Component, public IRoutineRunner {
public:
    RoutineHandle StartRoutine(Routine routine) override {
        return Component::StartRoutine(std::move(routine));
    }

    GameStateMachine& StateMachine() const { return _game->GameStateMachine(); }

    void Describe(Fields& fields) override {
        fields.Required("loadingCurtainTemplate", _loadingCurtainTemplate);
    }

private:
    void OnCreate() override;

    const Template* _loadingCurtainTemplate = nullptr;
    std::unique_ptr<Game> _game;
};

/// Every scene holds one, so that the game can start from any of them.
class GameRunner final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("gameBootstrapperTemplate", _gameBootstrapperTemplate);
    }

private:
    void OnCreate() override;

    const Template* _gameBootstrapperTemplate = nullptr;
};

}  // namespace nightlark
