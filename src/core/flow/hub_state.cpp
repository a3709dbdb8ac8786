/*
 * Sets up the hub: creates the map window, connects the scene's triggers to it and to the
 * services, and fills it with level cards. LoadLevelState enters this state after it has created
 * the HUD, which the windows are attached to. When a level is started, the map calls back to
 * LoadLevel here, which leads to LoadLevelState again.
 */
#include "core/flow/hub_state.h"

#include "core/factories/game_factory.h"
#include "core/factories/ui_factory.h"
#include "core/flow/hub_controller.h"
#include "core/flow/load_level_state.h"
#include "core/flow/window_triggers.h"
#include "core/progress/persistent_progress_service.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/world.h"
#include "gameplay/economy/loot_sell_service.h"
#include "gameplay/economy/loot_sell_trigger.h"
#include "gameplay/economy/shop_service.h"
#include "gameplay/tasks/task_service.h"
#include "gameplay/van/mission_complete_service.h"
#include "monetization/ads_service.h"
#include "monetization/event_sender.h"
#include "ui/hub/level_button.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void HubState::Enter() {
    Object* hud = _services.Registered<IGameFactory>().HUDObject();
    HubController& map = _services.Registered<IUIFactory>().CreateHubController(hud);
    map.Construct(*this, _services.Registered<IMissionCompleteService>(),
                  _services.Registered<ITutorialService>(), _services.Registered<IAdsService>());
    // All the start spots open the same map. They ignore the player until they have been given it.
    for (auto* mapSpot : FindAllInScene<StartLevelTrigger>()) {
        mapSpot->Construct(map);
    }
    // A hub scene may do without a sell zone.
    if (auto* sellZone = FindInScene<LootSellTrigger>()) {
        sellZone->Constract(_services.Registered<ILootSellService>());
    }
    WireComputers(hud);
    // The map must be constructed by now, because selecting the first card reports to the tutorial
    // service that Construct stored.
    CreateLevelCards(map);
    if (auto* events = EventSender::Instance()) {
        events->ReportHubEntered();
    }
}

void HubState::LoadLevel(const LevelStaticData& level) {
    // The save comes before the switch because it gathers data from the game factory's progress
    // writers, and LoadLevelState calls Cleanup on that factory and replaces the scene.
    _services.Registered<ISaveLoadService>().SaveProgress();
    _gameStateMachine.Enter<LoadLevelState>(LoadLevelPayload{level, 0});
}

void HubState::WireComputers(Object* hud) const {
    // A computer only keeps what it needs here. It creates its window when the player first steps
    // on it.
    for (auto* computer : FindAllInScene<HubShopTasksOverlayTrigger>()) {
        computer->Construct(
            _services.Registered<IUIFactory>(), _services.Registered<IShopService>(),
            _services.Registered<ITaskService>(), _services.Registered<IStaticDataService>(),
            _services.Registered<IPersistentProgressService>(),
            _services.Registered<ITutorialService>(), _services.Registered<IAdsService>(), hud);
    }
}

void HubState::CreateLevelCards(HubController& map) const {
    LevelButton* firstOpenCard = nullptr;
    const LevelStaticData* firstOpenLevel = nullptr;
    for (const LevelStaticData* level : _services.Registered<IStaticDataService>().ForScenes()) {
        LevelButton& card =
            _services.Registered<IUIFactory>().CreateLevelButton(map.ButtonContainer());
        card.Construct(*level, map);
        // Locked levels get a card too, but the first unlocked one is remembered. With the order
        // locked, open, open, that is the second.
        if (!firstOpenLevel && !level->IsLock) {
            firstOpenCard = &card;
            firstOpenLevel = level;
        }
    }
    if (firstOpenLevel) {
        // This goes through SelectLevel, so LevelCardSelected is reported here as well.
        map.SelectLevel(*firstOpenCard, *firstOpenLevel);
    }
}

}  // namespace nightlark
