/*
 * Builds one instance of each state up front and switches between them by type.
 */
#include "core/flow/game_state_machine.h"

#include "core/flow/bootstrap_state.h"
#include "core/flow/game_loop_state.h"
#include "core/flow/hub_state.h"
#include "core/flow/load_level_state.h"
#include "core/flow/load_progress_state.h"
#include "core/services/service_locator.h"

namespace nightlark {

GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain,
                                   ServiceLocator& serviceLocator) {
    Add<BootstrapState>(sceneLoader, serviceLocator);
    // This constructor already looks up its services, so it cannot move above BootstrapState.
    Add<LoadLevelState>(sceneLoader, loadingCurtain, serviceLocator);
    Add<LoadProgressState>(serviceLocator);
    Add<GameLoopState>(serviceLocator);
    Add<HubState>(serviceLocator);
}

IExitableState& GameStateMachine::ChangeState(std::type_index type) {
    if (_activeState) {
        _activeState->Exit();
    }
    // Set before the new state's Enter runs, so a state that switches again from inside its own
    // Enter, as LoadProgressState does, is still exited first.
    _activeState = _states.at(type).get();
    return *_activeState;
}

}  // namespace nightlark
