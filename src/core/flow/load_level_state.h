// Loads a level's scene behind the curtain and turns it into a playable level.
#pragma once

#include "core/flow/game_state_machine.h"
#include "core/static_data/level_static_data.h"

namespace nightlark {

class HUDService;
class IGameFactory;
class IPersistentProgressService;
class IPlayerDeathHandler;
class ISaveLoadService;
class IStaticDataService;
class ITaskService;
class ITrapAlertService;
class ITutorialService;
class IUIFactory;
class IWorldItemPersistenceService;

// Names the level to load and the point where the hero starts.
struct LoadLevelPayload {
    /// The hub's spawn point for coming back from a mission. Every other arrival is at 0.
    static constexpr int HubReturnPoint = 1;

    // Copying the payload copies only the reference, so the level data must live longer than the
    // load.
    const LevelStaticData& Level;
    // Compared with PlayerInitialPoint::Index. It is not a position in a list.
    int SpawnPointIndex = 0;
};

// Stays active from the raising of the curtain until BuildLevel enters the next state.
class LoadLevelState final : public IPayloadedState<LoadLevelPayload> {
public:
    LoadLevelState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader,
                   LoadingCurtain& loadingCurtain, const ServiceLocator& services);

    // Returns before the level is built if the scene takes several frames to load. If the scene is
    // already active, BuildLevel can run inside this call.
    void Enter(const LoadLevelPayload& payload) override;
    void Exit() override;

private:
    // Needs the level's scene to be active, because it searches that scene for spawn points, traps
    // and chests.
    void BuildLevel(const LoadLevelPayload& payload);
    void ShowTimerOrMoney(const HUDService& hud, bool isMission) const;
    void WireTraps(const HUDService& hud) const;
    void WirePlayer(const Object& hero, const HUDService& hud) const;
    void StartMission(const LevelStaticData& level) const;
    void RestoreProgress() const;

    GameStateMachine& _gameStateMachine;
    SceneLoader& _sceneLoader;
    // The curtain keeps itself across scenes, so it outlasts the change of scene it covers.
    Ref<LoadingCurtain> _loadingCurtain;
    // This and the services below are not owned.
    IGameFactory& _gameFactory;
    IPersistentProgressService& _persistentProgressService;
    IStaticDataService& _staticDataService;
    IPlayerDeathHandler& _playerDeathHandler;
    ITrapAlertService& _trapAlertService;
    IWorldItemPersistenceService& _worldItemPersistenceService;
    ISaveLoadService& _saveLoadService;
    ITaskService& _taskService;
    ITutorialService& _tutorialService;
    IUIFactory& _uiFactory;
};

}  // namespace nightlark
