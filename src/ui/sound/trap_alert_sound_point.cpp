/*
 * Starts a siren when the alert service shows an alert and stops it when the alert is hidden.
 * Construct subscribes to both events, and _isPlaying lets only the first of several overlapping
 * alerts take effect.
 */
#include "ui/sound/trap_alert_sound_point.h"

#include <utility>

#include "security/traps/trap_alert_service.h"

namespace nightlark {
namespace {

/// How much further than the guards the player hears an alarm.
constexpr float ReachFactor = 1.5f;

}  // namespace

void TrapAlertSoundPoint::Describe(Fields& fields) {
    fields.Optional("emitter", _emitter);
}

void TrapAlertSoundPoint::Construct(ITrapAlertService& trapAlertService) {
    // Both handlers capture this, so OnDestroy has to cancel the subscriptions.
    _alertShown = trapAlertService.AlertShown.Subscribe(
        [this](Vec3 position, float radius) { OnAlertShown(position, radius); });
    _alertHidden = trapAlertService.AlertHidden.Subscribe([this] { OnAlertHidden(); });
}

void TrapAlertSoundPoint::OnCreate() {
    if (!_emitter) {
        _emitter = &Require<AudioEmitter>();
    }
}

void TrapAlertSoundPoint::OnDestroy() {
    _alertShown.Cancel();
    _alertHidden.Cancel();
}

void TrapAlertSoundPoint::OnAlertShown(Vec3 position, float radius) {
    // The exchange returns the old flag: a second alert before the hiding reads true and leaves
    // position and range as they are.
    if (std::exchange(_isPlaying, true)) {
        return;
    }
    _emitter->Play();
    Owner().SetPosition(position);
    // A radius of 10 gives a maximum distance of 15.
    _emitter->SetMaxDistance(radius * ReachFactor);
}

void TrapAlertSoundPoint::OnAlertHidden() {
    if (std::exchange(_isPlaying, false)) {
        _emitter->Stop();
    }
}

}  // namespace nightlark
