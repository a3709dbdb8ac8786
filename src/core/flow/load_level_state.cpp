/*
 * Replaces the scene behind the loading curtain and builds a level in it. Enter shows the curtain,
 * and the scene loader calls BuildLevel once the scene is active. BuildLevel creates the hero and
 * the HUD, wires the scene's objects to them and to the services, adds the spawners of a mission,
 * and then hands out the saved progress. It ends by entering GameLoopState or HubState, and that
 * switch calls Exit here, which starts the fade.
 */
#include "core/flow/load_level_state.h"

#include <algorithm>

#include "core/factories/game_factory.h"
#include "core/factories/ui_factory.h"
#include "core/flow/game_loop_state.h"
#include "core/flow/hub_state.h"
#include "core/flow/loading_curtain.h"
#include "core/flow/player_initial_point.h"
#include "core/flow/scene_loader.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "gameplay/chests/loot_chest.h"
#include "gameplay/economy/item_display_slot.h"
#include "gameplay/interaction/interaction_system.h"
#include "gameplay/inventory/inventory_view.h"
#include "gameplay/persistence/picked_item_persistence_cleaner.h"
#include "gameplay/persistence/world_items.h"
#include "gameplay/tasks/task_service.h"
#include "gameplay/tools/special_item_inventory_view.h"
#include "monetization/lockpick_reward_offer_requester.h"
#include "player/body/mobile_fpc_input.h"
#include "player/health/player_death_handler.h"
#include "player/health/player_health.h"
#include "security/guards/guard_sleep_timer_service.h"
#include "security/traps/trap_alert_service.h"
#include "security/traps/trap_base.h"
#include "ui/hud/actor_ui.h"
#include "ui/hud/guard_wake_up_timer_view.h"
#include "ui/hud/hud_service.h"
#include "ui/hud/money_view.h"
#include "ui/sound/trap_alert_sound_point.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

// Tries the requested index, then 0, then takes the first point found. Asked for 1 in a scene with
// points 0 and 2, it returns point 0. With points 2 and 3 it logs an error and returns the first
// in the list.
const Object& FindSpawnPoint(const LoadLevelPayload& payload) {
    const std::vector<PlayerInitialPoint*> points = FindAllInScene<PlayerInitialPoint>();
    for (const int index : {payload.SpawnPointIndex, 0}) {
        const auto point = std::ranges::find(points, index, &PlayerInitialPoint::Index);
        if (point != points.end()) {
            return (*point)->Owner();
        }
    }
    Log::Error("[LoadLevelState] PlayerInitialPoint with index {} was not found.",
               payload.SpawnPointIndex);
    // An empty list must not reach front() below, which would be undefined behaviour.
    if (points.empty()) {
        Scene::Named(payload.Level.LevelKey).Fail("expected a PlayerInitialPoint");
    }
    return points.front()->Owner();
}

/// Rounded down.
std::vector<ItemSpawnerData> RandomHalf(std::vector<ItemSpawnerData> spawners) {
    // The list is a copy, so the shuffle leaves the level's static data as it was.
    const int count = static_cast<int>(spawners.size());
    // A partial Fisher-Yates shuffle that draws only the entries to be kept. With 5 spawners,
    // count / 2 is 2: slot 0 takes one of all five, slot 1 one of the remaining four, and the
    // other three are cut off. A list of one gives none.
    for (int i = 0; i < count / 2; ++i) {
        std::swap(spawners[i], spawners[i + GameRandom().Index(count - i)]);
    }
    spawners.resize(count / 2);
    return spawners;
}

}  // namespace

// The services are looked up here once, so they must be registered before this state is built.
LoadLevelState::LoadLevelState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                               LoadingCurtain& loadingCurtain, const ServiceLocator& services)
    : _gameStateMachine(gameStateMachine),
      _sceneLoader(sceneLoader),
      _loadingCurtain(&loadingCurtain),
      _gameFactory(services.Registered<IGameFactory>()),
      _persistentProgressService(services.Registered<IPersistentProgressService>()),
      _staticDataService(services.Registered<IStaticDataService>()),
      _playerDeathHandler(services.Registered<IPlayerDeathHandler>()),
      _trapAlertService(services.Registered<ITrapAlertService>()),
      _worldItemPersistenceService(services.Registered<IWorldItemPersistenceService>()),
      _saveLoadService(services.Registered<ISaveLoadService>()),
      _taskService(services.Registered<ITaskService>()),
      _tutorialService(services.Registered<ITutorialService>()),
      _uiFactory(services.Registered<IUIFactory>()) {}

void LoadLevelState::Enter(const LoadLevelPayload& payload) {
    _loadingCurtain->Show();
    // Runs before the load, so it cannot touch what BuildLevel is about to create.
    _gameFactory.Cleanup();
    // The payload is captured by value because the caller's temporary is gone if the load takes
    // several frames. The copy still refers to the same LevelStaticData, which must outlive the
    // load.
    _sceneLoader.Load(payload.Level.LevelKey, _loadingCurtain->LoadBar(),
                      [this, payload] { BuildLevel(payload); });
}

void LoadLevelState::Exit() {
    // The fade first lowers the alpha a frame later, so the Enter of the next state still runs
    // behind a full curtain.
    _loadingCurtain->Hide();
}

void LoadLevelState::BuildLevel(const LoadLevelPayload& payload) {
    // A level of another type is treated as the hub, both here and at the end.
    const bool isMission = payload.Level.LevelType == LevelType::Gameplay;
    const Object& spawnPoint = FindSpawnPoint(payload);
    Object& hero = _gameFactory.CreateHero(spawnPoint.Position(), spawnPoint.Rotation());
    Object& hudObject = _gameFactory.CreateHUD();
    _uiFactory.CreateObjectiveTextView();
    // The requester is optional on the hero, unlike the components fetched with Require, which are
    // used without a test.
    if (auto* requester = hero.Find<LockpickRewardOfferRequester>()) {
        requester->Construct(&hudObject);
    }

    const auto& hud = hudObject.Require<HUDService>();
    ShowTimerOrMoney(hud, isMission);
    WireTraps(hud);
    WirePlayer(hero, hud);
    if (auto* healthDisplay = hudObject.FindInChildren<ActorUI>()) {
        healthDisplay->Construct(hero.Require<PlayerHealth>());
    }

    if (isMission) {
        // The spawners are created before RestoreProgress registers the scene's progress watchers.
        StartMission(payload.Level);
    }
    // Level is a reference, so this is the address of the static data itself and stays good after
    // the payload is gone.
    _playerDeathHandler.Initialize(hero, &payload.Level, hudObject);
    // Chests get their services before the saved progress is handed out.
    for (LootChest* chest : FindAllInScene<LootChest>()) {
        chest->Construct(_gameFactory, _staticDataService);
    }
    RestoreProgress();

    // The switch comes last, because it exits this state and begins to lift the curtain.
    if (isMission) {
        _gameStateMachine.Enter<GameLoopState>();
    } else {
        _gameStateMachine.Enter<HubState>();
    }
}

void LoadLevelState::ShowTimerOrMoney(const HUDService& hud, bool isMission) const {
    GuardWakeUpTimerView* timer = hud.GuardWakeUpTimerView();
    // Without a timer view the money view is left as it is.
    if (!timer) {
        return;
    }
    if (MoneyView* money = hud.MoneyView()) {
        // A mission shows the timer and hides the money, and the hub does the reverse.
        money->Owner().SetActive(!isMission);
    }
    if (isMission) {
        timer->Construct(ServiceLocator::Container().Registered<IGuardSleepTimerService>());
    } else {
        timer->Owner().SetActive(false);
    }
}

void LoadLevelState::WireTraps(const HUDService& hud) const {
    // The service gets its HUD element first, so the sirens and traps are handed one that is ready
    // to show an alert.
    _trapAlertService.Initialize(hud.TrapAlertUI());
    for (TrapAlertSoundPoint* siren : FindAllInScene<TrapAlertSoundPoint>()) {
        siren->Construct(_trapAlertService);
    }
    for (TrapBase* trap : FindAllInScene<TrapBase>()) {
        trap->Initialize(_trapAlertService);
    }
}

void LoadLevelState::WirePlayer(const Object& hero, const HUDService& hud) const {
    auto& input = hero.Require<MobileFPCInput>();
    auto& inventory = hero.Require<PlayerInventory>();
    // The HUD must provide both joysticks and all three buttons, since they are dereferenced
    // without a test.
    input.Initialize(*hud.MovementJoystick(), *hud.LookJoystick(), *hud.ActionButton(),
                     *hud.ReleaseButton(), *hud.ThrowButton(), _tutorialService);
    hero.Require<InteractionSystem>().Initialize(*hud.InteractionUIController());
    // Takes the input component, which has been initialized just above.
    hero.Require<PlayerInteraction>().Initialize(input, _tutorialService);
    inventory.Initialize(_tutorialService);
    hud.InventoryView()->Construct(inventory);
    hud.SpecialItemInventoryView()->Construct(hero.Require<SpecialItemInventory>(), inventory);
    hero.Require<PickedItemPersistenceCleaner>().Construct(_worldItemPersistenceService);
}

void LoadLevelState::StartMission(const LevelStaticData& level) const {
    // The run starts before the spawners of the mission exist.
    _taskService.StartMissionRun(level.LevelKey);
    for (const EnemySpawnerData& spawner : level.EnemySpawners) {
        _gameFactory.CreateEnemySpawner(spawner.Position, spawner.TypeId, spawner.PatrolWaypoints);
    }
    // Each run draws a new half of the item spots, while all enemy spawners are used. With 7
    // spots, 3 get a spawner. Each has its own rarity but shares the level's whole item list.
    for (const ItemSpawnerData& spawner : RandomHalf(level.ItemSpawners)) {
        _gameFactory.CreateItemSpawner(spawner.Position, spawner.Rarity, level.Items);
    }
}

void LoadLevelState::RestoreProgress() const {
    // Registration comes first, because the last loop goes through the readers the factory holds.
    _gameFactory.RegisterSceneProgressWatchers();
    // The restorers and shelves need the factory and the static data before LoadProgress is called
    // below.
    for (WorldItemsRestorer* restorer : FindAllInScene<WorldItemsRestorer>()) {
        restorer->Construct(_gameFactory, _staticDataService);
    }
    for (VanStoredItemsRestorer* restorer : FindAllInScene<VanStoredItemsRestorer>()) {
        restorer->Construct(_gameFactory, _staticDataService);
    }
    for (ItemDisplaySlot* shelf : FindAllInScene<ItemDisplaySlot>()) {
        shelf->Construct(_gameFactory, _staticDataService, _saveLoadService);
    }
    for (const Ref<ISavedProgressReader>& reader : _gameFactory.ProgressReaders()) {
        // An empty reference is skipped, as a reader may be gone by now.
        if (reader) {
            // The progress must be set by this point. LoadProgressState does so before it enters
            // the first level.
            reader->LoadProgress(*_persistentProgressService.Progress());
        }
    }
}

}  // namespace nightlark
