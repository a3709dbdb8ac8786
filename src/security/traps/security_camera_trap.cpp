/*
 * Raises the alarm for a player reported by the view cone's trigger, unless the camera is jammed.
 * One flag covers the whole jam, from the first blink until the cone is shown again.
 */
#include "security/traps/security_camera_trap.h"

#include "player/health/player_health.h"

namespace nightlark {

void SecurityCameraTrap::Describe(Fields& fields) {
    JammableTrap::Describe(fields);
    fields.Optional("viewCone", _viewCone);
    fields.Optional("turnOnSound", _turnOnSound);
}

void SecurityCameraTrap::DetectPlayer(const PlayerHealth* player) {
    if (player && !_isJammed) {
        TryActivate(player->Owner().Position());
    }
}

void SecurityCameraTrap::OnActivated(Vec3 triggerPosition) {
    if (!_isJammed) {
        ReportAndEmit("security_camera", triggerPosition);
    }
}

Routine SecurityCameraTrap::JamRoutine(float duration) {
    // Set before the flicker, so the camera is already blind while its cone still blinks. No
    // second flag is needed as in the laser, since no Update here touches the cone.
    _isJammed = true;
    co_await BlinkViewConeRoutine();

    SetViewConeShown(false);
    PlayTurnOffSound();
    co_await Seconds{duration};

    _isJammed = false;
    SetViewConeShown(true);
    PlayAttached(_turnOnSound, Owner());
}

Routine SecurityCameraTrap::BlinkViewConeRoutine() {
    if (_viewCone) {
        Routine flicker = Flicker([this](bool isOn) { SetViewConeShown(isOn); });
        co_await std::move(flicker);
    }
}

void SecurityCameraTrap::SetViewConeShown(bool isShown) {
    if (_viewCone) {
        _viewCone->SetActive(isShown);
    }
}

}  // namespace nightlark
