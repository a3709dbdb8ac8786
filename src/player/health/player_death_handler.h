// What follows a hit: back to the level's start, or on a death the offer of a revive.
#pragma once

#include <vector>

#include "core/services/service.h"
#include "engine/scene/component.h"

namespace nightlark {

class CapsuleMover;
class GameStateMachine;
class IAdsService;
class IRespawnCurtain;
class ISaveLoadService;
class IStaticDataService;
class IUIFactory;
class LevelStaticData;
class PlayerHealth;
class ReviveOfferWindow;

class IPlayerDeathHandler : public IService {
public:
    /// At every level load, once the player and the HUD exist.
    virtual void Initialize(Object& player, const LevelStaticData* level, Object& hud) = 0;
};

// The constructor stores references and nothing more, so the six objects passed in must outlive
// the handler. One handler serves level after level, with `Initialize` replacing what belongs to
// the previous one.
class PlayerDeathHandler final : public IPlayerDeathHandler {
public:
    PlayerDeathHandler(GameStateMachine& stateMachine, IRespawnCurtain& respawnCurtain,
                       IStaticDataService& staticDataService, IAdsService& adsService,
                       IUIFactory& uiFactory, ISaveLoadService& saveLoadService)
        : _stateMachine(stateMachine),
          _respawnCurtain(respawnCurtain),
          _staticDataService(staticDataService),
          _adsService(adsService),
          _uiFactory(uiFactory),
          _saveLoadService(saveLoadService) {}

    void Initialize(Object& player, const LevelStaticData* level, Object& hud) override;

private:
    void HandleHit();
    void HandleDeath();
    void SendBack();
    void SendBackBehindCurtain();
    void ShowReviveOffer();
    void OnReviveClicked();
    void OnReviveResult(bool isGranted);
    void OnDeclineClicked();

    GameStateMachine& _stateMachine;
    IRespawnCurtain& _respawnCurtain;
    IStaticDataService& _staticDataService;
    IAdsService& _adsService;
    IUIFactory& _uiFactory;
    ISaveLoadService& _saveLoadService;

    // A reference reads as empty once its object is gone, so later callbacks test it before use.
    Ref<Object> _player;
    Ref<CapsuleMover> _playerMover;
    // May be null; a failed mission is then reported under the level key "unknown".
    const LevelStaticData* _currentLevel = nullptr;
    Vec3 _playerInitialPoint;
    Ref<PlayerHealth> _playerHealth;
    Ref<ReviveOfferWindow> _reviveWindow;
    Ref<Object> _hud;
    // True from a death until a granted revive or the next `Initialize`.
    bool _isDeathHandling = false;
    // Set by a granted ad and cleared by `Initialize`, which limits the ad revive to one per
    // level.
    bool _wasRevivedByAd = false;
    Subscription _died;
    // Despite the name, it follows `OnRespawn`, which is raised by hits that leave health above 0.
    Subscription _wasHit;
    // This one and the next are renewed with the window, not at each `Initialize`.
    Subscription _reviveClicked;
    Subscription _declineClicked;
};

}  // namespace nightlark
