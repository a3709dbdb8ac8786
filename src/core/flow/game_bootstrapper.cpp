/*
 * Creates the bootstrapper when a scene has none, builds the game and enters the first state.
 */
#include "core/flow/game_bootstrapper.h"

#include "core/flow/bootstrap_state.h"
#include "core/flow/loading_curtain.h"
#include "core/services/service_locator.h"
#include "engine/scene/world.h"

namespace nightlark {

// The scene loader is declared first, so it exists when the state machine receives it.
Game::Game(IRoutineRunner& routineRunner, LoadingCurtain& loadingCurtain)
    : _sceneLoader(routineRunner),
      _gameStateMachine(_sceneLoader, loadingCurtain, ServiceLocator::Container()) {}

void GameBootstrapper::OnCreate() {
    auto& curtain = Instantiate(*_loadingCurtainTemplate).Require<LoadingCurtain>();
    _game = std::make_unique<Game>(*this, curtain);
    // `StateMachine` dereferences `_game`, so the assignment must come first.
    StateMachine().Enter<BootstrapState>();
    KeepAcrossScenes(Owner());
}

void GameRunner::OnCreate() {
    if (!FindInScene<GameBootstrapper>()) {
        Instantiate(*_gameBootstrapperTemplate);
    }
}

}  // namespace nightlark
