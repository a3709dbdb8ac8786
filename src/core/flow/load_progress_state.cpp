/*
 * Puts the player's progress in place and sends the game to the hub. The progress service must
 * hold the record before the switch, because LoadLevelState reads it when it builds the level.
 */
#include "core/flow/load_progress_state.h"

#include "core/flow/load_level_state.h"
#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void LoadProgressState::Enter() {
    std::unique_ptr<PlayerProgress> progress =
        _services.Registered<ISaveLoadService>().LoadProgress();
    // Null means that nothing was saved or that the text was unreadable. Either way a new record
    // gets 100 money.
    if (!progress) {
        progress = std::make_unique<PlayerProgress>();
        progress->AddMoney(StartingMoney);
    }
    auto& progressService = _services.Registered<IPersistentProgressService>();
    progressService.SetProgress(std::move(progress));
    // The local pointer is empty after the move, so the record is fetched from the service.
    _services.Registered<ITutorialService>().Initialize(progressService.Progress());
    _gameStateMachine.Enter<LoadLevelState>(
        LoadLevelPayload{_services.Registered<IStaticDataService>().ForHub(), 0});
}

}  // namespace nightlark
