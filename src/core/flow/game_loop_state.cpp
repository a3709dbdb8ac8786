/*
 * Prepares the FinalController window when a mission begins, and takes the level that window asks
 * to load. Enter creates the window under the HUD object, hands it this state as its selection
 * handler, and then reports the mission start, so the HUD must already exist.
 */
#include "core/flow/game_loop_state.h"

#include "core/factories/game_factory.h"
#include "core/factories/ui_factory.h"
#include "core/flow/final_controller.h"
#include "core/flow/load_level_state.h"
#include "core/services/service_locator.h"
#include "engine/scene/world.h"
#include "gameplay/van/mission_complete_service.h"
#include "monetization/ads_service.h"
#include "monetization/event_sender.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void GameLoopState::Enter() {
    Object* hud = _services.Registered<IGameFactory>().HUDObject();
    FinalController& window = _services.Registered<IUIFactory>().CreateFinalController(hud);
    window.Construct(*this, _services.Registered<IMissionCompleteService>(),
                     _services.Registered<ITutorialService>(), _services.Registered<IAdsService>());
    // The report is skipped when there is no event sender.
    if (auto* events = EventSender::Instance()) {
        events->ReportMissionStarted(ActiveSceneName());
    }
}

void GameLoopState::LoadLevel(const LevelStaticData& level) {
    _gameStateMachine.Enter<LoadLevelState>(LoadLevelPayload{level, 0});
}

}  // namespace nightlark
