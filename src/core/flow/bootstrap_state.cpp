/*
 * Builds the services and registers them in the locator, then moves the game on to loading
 * progress. Registration happens in the constructor, so the services are there before the state is
 * entered. Each service receives its dependencies as references to services registered earlier, so
 * the order of the calls is the order of the dependencies. `Enter` only asks for the bootstrap
 * scene, and its callback makes the transition.
 */
#include "core/flow/bootstrap_state.h"

#include "core/factories/asset_provider.h"
#include "core/factories/game_factory.h"
#include "core/factories/ui_factory.h"
#include "core/flow/load_progress_state.h"
#include "core/flow/save_load_service.h"
#include "core/flow/scene_loader.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "gameplay/economy/loot_sell_service.h"
#include "gameplay/economy/shop_service.h"
#include "gameplay/persistence/world_item_persistence_service.h"
#include "gameplay/tasks/task_service.h"
#include "gameplay/van/mission_complete_service.h"
#include "monetization/ads_service.h"
#include "player/health/player_death_handler.h"
#include "player/health/respawn_curtain.h"
#include "security/guards/guard_sleep_timer_service.h"
#include "security/traps/trap_alert_service.h"
#include "ui/tutorial/objective_text_service.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

BootstrapState::BootstrapState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                               ServiceLocator& serviceLocator)
    : _gameStateMachine(gameStateMachine),
      _sceneLoader(sceneLoader),
      _serviceLocator(serviceLocator) {
    RegisterServices();
}

void BootstrapState::Enter() {
    // The callback captures `this`, so the state must stay alive until the scene has loaded.
    _sceneLoader.Load(BootstrapSceneName, nullptr,
                      [this] { _gameStateMachine.Enter<LoadProgressState>(); });
}

// The locator takes ownership of the new service, and the caller gets it back as its interface.
// Arguments are forwarded, so references reach the constructor without a copy.
template <class Interface, class Implementation, class... Args>
Interface& BootstrapState::Register(Args&&... args) {
    return _serviceLocator.RegisterSingle<Interface>(
        std::make_unique<Implementation>(std::forward<Args>(args)...));
}

void BootstrapState::RegisterServices() {
    auto& staticData = Register<IStaticDataService, StaticDataService>();
    // Loaded right away, before any service that depends on the static data is constructed.
    staticData.Load();
    auto& assets = Register<IAssetProvider, AssetProvider>();
    // The curtain is a component of an object made from a template, so the locator gets a
    // reference here instead of ownership. The asset provider must therefore come first, and the
    // template needs the curtain on its root object.
    auto& respawnCurtain = _serviceLocator.RegisterSingle<IRespawnCurtain>(
        assets.Instantiate(RespawnCurtainPath).Require<IRespawnCurtain>());
    auto& uiFactory = Register<IUIFactory, UIFactory>(assets);
    auto& progress = Register<IPersistentProgressService, PersistentProgressService>();
    auto& worldItems =
        Register<IWorldItemPersistenceService, WorldItemPersistenceService>(progress);
    auto& sleepTimers = Register<IGuardSleepTimerService, GuardSleepTimerService>();
    auto& gameFactory = Register<IGameFactory, GameFactory>(assets, staticData, sleepTimers);
    // Needs the game factory, which holds the lists of progress readers and writers.
    auto& saveLoad = Register<ISaveLoadService, SaveLoadService>(progress, gameFactory);
    auto& objectiveText = Register<IObjectiveTextService, ObjectiveTextService>();
    auto& tutorial = Register<ITutorialService, TutorialService>(objectiveText, saveLoad);
    // Takes the tutorial by pointer, so the tutorial has to be registered before it.
    auto& ads = Register<IAdsService, AdsService>(&tutorial);
    // Initialized before the death handler below receives it.
    ads.Initialize();
    Register<IPlayerDeathHandler, PlayerDeathHandler>(_gameStateMachine, respawnCurtain, staticData,
                                                      ads, uiFactory, saveLoad);
    Register<ITrapAlertService, TrapAlertService>();
    Register<ILootSellService, LootSellService>(progress, saveLoad, worldItems, tutorial);
    Register<IShopService, ShopService>(progress, staticData, saveLoad, tutorial);
    auto& tasks = Register<ITaskService, TaskService>(progress, staticData, saveLoad);
    // Stands last because it also needs the tasks, which in turn need progress, static data and
    // saving.
    Register<IMissionCompleteService, MissionCompleteService>(_gameStateMachine, progress, saveLoad,
                                                              staticData, tasks);
}

}  // namespace nightlark
