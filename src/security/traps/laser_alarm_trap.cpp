/*
 * Looks for the player in two ways, by a ray cast from Update and by a trigger collider, and both
 * lead through TryActivate to the alarm in OnActivated. A jam sets _isGlitching while the beam
 * flickers and then _isJammed for its duration, and either flag stops detection.
 */
#include "security/traps/laser_alarm_trap.h"

#include "engine/physics/physics.h"
#include "player/health/player_health.h"

namespace nightlark {

void LaserAlarmTrap::Describe(Fields& fields) {
    JammableTrap::Describe(fields);
    fields.Optional("beamLine", _beamLine);
    fields.Optional("maxDistance", _maxDistance);
    fields.Required("layerMask", _layerMask);
    fields.Optional("collider", _collider);
    fields.Optional("startPoint", _startPoint);
    fields.Optional("endPoint", _endPoint);
    fields.Optional("ambSound", _ambSound);
}

void LaserAlarmTrap::Update() {
    UpdateLine();
    // During the flicker the routine decides whether the line shows. Setting it here would
    // overwrite the blinks.
    if (_isGlitching) {
        return;
    }
    // Outside the flicker, the beam is drawn only while the trap can go off.
    const bool isWatching = !_isJammed && CanTrigger();
    SetLineShown(isWatching);
    if (isWatching) {
        DetectPlayer();
    }
}

void LaserAlarmTrap::DetectPlayer() {
    const auto hit =
        Physics::CastRay({Owner().Position(), Owner().Forward()}, _maxDistance, _layerMask);
    // Find looks at the hit object itself, so unlike in OnTriggerEnter, a collider on a child of
    // the player does not count.
    if (hit && hit->collider->Find<PlayerHealth>()) {
        TryActivate(hit->collider->Owner().Position());
    }
}

void LaserAlarmTrap::OnTriggerEnter(Collider& other) {
    if (!_isJammed && !_isGlitching && other.FindInParents<PlayerHealth>()) {
        TryActivate(other.Owner().Position());
    }
}

void LaserAlarmTrap::OnActivated(Vec3 triggerPosition) {
    if (!_isJammed) {
        ReportAndEmit("laser", triggerPosition);
    }
}

Routine LaserAlarmTrap::JamRoutine(float duration) {
    _isGlitching = true;
    SetColliderEnabled(false);
    co_await BlinkLaserRoutine();

    // No wait lies between these two flags, so Update can't run in between and find the trap
    // watching.
    _isJammed = true;
    _isGlitching = false;
    SetLineShown(false);
    SetHumming(false);
    PlayTurnOffSound();
    // A new jam during this wait drops the steps below. _isJammed then stays set through the new
    // flicker, and the new routine restores everything at its end.
    co_await Seconds{duration};

    _isJammed = false;
    SetColliderEnabled(true);
    SetLineShown(true);
    SetHumming(true);
}

Routine LaserAlarmTrap::BlinkLaserRoutine() {
    if (_beamLine) {
        Routine flicker = Flicker([this](bool isOn) { SetLineShown(isOn); });
        co_await std::move(flicker);
    }
}

void LaserAlarmTrap::UpdateLine() {
    if (_beamLine && _startPoint && _endPoint) {
        _beamLine->SetPoints({_startPoint->Position(), _endPoint->Position()});
    }
}

void LaserAlarmTrap::SetLineShown(bool isShown) {
    if (_beamLine) {
        _beamLine->SetEnabled(isShown);
    }
}

void LaserAlarmTrap::SetColliderEnabled(bool isEnabled) {
    if (_collider) {
        _collider->SetEnabled(isEnabled);
    }
}

void LaserAlarmTrap::SetHumming(bool isHumming) {
    if (!_ambSound) {
        return;
    }
    if (isHumming) {
        _ambSound->Play();
    } else {
        _ambSound->Stop();
    }
}

}  // namespace nightlark
