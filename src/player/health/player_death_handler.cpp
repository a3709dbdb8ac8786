/*
 * Listens to the player's health and decides where a hit leads. A hit that leaves some health goes
 * through an interstitial ad, then back to the start behind the curtain. A death sends the player
 * back at once and opens the revive window. From there a granted ad restores full health and plays
 * the curtain, while declining saves the progress and loads the hub. `Initialize` has to come
 * first, since it sets the player, the start point and the health subscriptions that the rest
 * relies on.
 */
#include "player/health/player_death_handler.h"

#include "core/factories/ui_factory.h"
#include "core/flow/game_state_machine.h"
#include "core/flow/load_level_state.h"
#include "core/flow/player_initial_point.h"
#include "core/progress/saved_progress.h"
#include "core/static_data/static_data_service.h"
#include "engine/physics/capsule_mover.h"
#include "engine/scene/world.h"
#include "gameplay/van/van_loot_zone.h"
#include "monetization/ads_service.h"
#include "monetization/event_sender.h"
#include "player/health/player_health.h"
#include "player/health/respawn_curtain.h"
#include "ui/offers/revive_offer_window.h"
#include "ui/sound/stop_mission_emitter.h"

namespace nightlark {
namespace {

constexpr const char* OfferSource = "player_death";

}  // namespace

void PlayerDeathHandler::Initialize(Object& player, const LevelStaticData* level, Object& hud) {
    _player = &player;
    _currentLevel = level;
    const auto* start = FindInScene<PlayerInitialPoint>();
    // In a scene without a `PlayerInitialPoint`, the start is wherever the player stands at this
    // moment, so the player must already be in place.
    _playerInitialPoint = (start ? start->Owner() : player).Position();
    _playerMover = player.Find<CapsuleMover>();
    _playerHealth = &player.Require<PlayerHealth>();
    _hud = &hud;
    _isDeathHandling = false;
    _wasRevivedByAd = false;
    _died = _playerHealth->OnPlayerDied.Subscribe([this] { HandleDeath(); });
    _wasHit = _playerHealth->OnRespawn.Subscribe([this] { HandleHit(); });
}

void PlayerDeathHandler::HandleHit() {
    // The ad's result is ignored: the player is sent back whatever it says.
    _adsService.ShowTriggerInterstitial(AdPlacement::PlayerDeath,
                                        [this](bool) { SendBackBehindCurtain(); });
}

void PlayerDeathHandler::HandleDeath() {
    // A dead player can be hit again, and each such hit raises `OnPlayerDied`. The exchange lets
    // the first one through, so a death is reported once and opens one offer.
    if (std::exchange(_isDeathHandling, true)) {
        return;
    }
    if (auto* events = EventSender::Instance()) {
        const LootTally loot = TallyLoot(FindInScene<VanLootZone>());
        events->ReportPlayerDeath("health_zero");
        events->ReportMissionFailed(_currentLevel ? _currentLevel->LevelKey : "unknown", "death",
                                    loot.inVan, loot.valueInVan);
    }
    SendBack();
    ShowReviveOffer();
}

void PlayerDeathHandler::SendBack() {
    if (!_player) {
        return;
    }
    // The move is made with the mover switched off. The mover ends up enabled afterwards, even if
    // it was disabled before the call.
    if (_playerMover) {
        _playerMover->SetEnabled(false);
    }
    _player->SetPosition(_playerInitialPoint);
    if (_playerMover) {
        _playerMover->SetEnabled(true);
    }
}

void PlayerDeathHandler::SendBackBehindCurtain() {
    // The curtain outlives the level, and must not move the next level's player.
    _respawnCurtain.Play([this, player = _player] {
        // The captured reference is to the player for whom the curtain was started. By now
        // `_player` may already name the next level's player, so the check in `SendBack` alone
        // would not stop the move.
        if (player) {
            SendBack();
        }
    });
}

void PlayerDeathHandler::ShowReviveOffer() {
    // The window is created at the first death and reused for as long as the reference holds. The
    // click subscriptions are made along with it, so that reopening does not add more of them.
    if (!_reviveWindow) {
        _reviveWindow = &_uiFactory.CreateReviveOfferWindow(_hud.Get());
        _reviveClicked = _reviveWindow->ReviveClicked.Subscribe([this] { OnReviveClicked(); });
        _declineClicked = _reviveWindow->DeclineClicked.Subscribe([this] { OnDeclineClicked(); });
    }
    // After an ad revive the window still opens at the next death, but with the revive marked as
    // unavailable.
    _reviveWindow->SetReviveAvailable(!_wasRevivedByAd);
    _reviveWindow->SetButtonsInteractable(true);
    const LootTally loot = TallyLoot(FindInScene<VanLootZone>());
    _reviveWindow->SetLootInfo(loot.inVan, loot.inScene, loot.valueInVan);
    _reviveWindow->Open();
    if (auto* events = EventSender::Instance()) {
        events->ReportReviveOfferShown(OfferSource);
    }
}

void PlayerDeathHandler::OnReviveClicked() {
    if (!_reviveWindow) {
        return;
    }
    // Keeps both choices closed while the ad is pending; `OnReviveResult` opens them again if no
    // reward is granted.
    _reviveWindow->SetButtonsInteractable(false);
    if (auto* events = EventSender::Instance()) {
        events->ReportReviveRewardedClicked(OfferSource);
    }
    _adsService.ShowRewarded(
        AdPlacement::RewardRevive, [this](bool isGranted) { OnReviveResult(isGranted); }, true);
}

void PlayerDeathHandler::OnReviveResult(bool isGranted) {
    if (!isGranted) {
        if (_reviveWindow) {
            _reviveWindow->SetButtonsInteractable(true);
        }
        // The death stays in handling and the window stays open, so the player can try again or
        // decline.
        return;
    }
    _wasRevivedByAd = true;
    if (_reviveWindow) {
        _reviveWindow->Close();
    }
    if (auto* events = EventSender::Instance()) {
        events->ReportReviveSuccess("rewarded");
    }
    // Without this, `HandleDeath` would ignore the revived player's next death.
    _isDeathHandling = false;
    if (_playerHealth) {
        _playerHealth->RestoreFullHealth();
    }
    SendBackBehindCurtain();
}

void PlayerDeathHandler::OnDeclineClicked() {
    if (auto* events = EventSender::Instance()) {
        events->ReportReviveDeclined(OfferSource);
    }
    if (_reviveWindow) {
        _reviveWindow->Close();
    }
    if (auto* sting = FindInScene<StopMissionEmitter>()) {
        sting->Play();
    }
    // Otherwise the hub would restore the items that the last save saw in the player's pockets.
    _saveLoadService.SaveProgress();
    _stateMachine.Enter<LoadLevelState>(
        LoadLevelPayload{_staticDataService.ForHub(), LoadLevelPayload::HubReturnPoint});
}

}  // namespace nightlark
