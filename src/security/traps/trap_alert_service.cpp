/*
 * Keeps one alarm going at a time: the first firing raises AlertShown, later ones only restart the
 * countdown, and its end raises AlertHidden.
 */
#include "security/traps/trap_alert_service.h"

namespace nightlark {

void TrapAlertService::Initialize(TrapAlertUI* alertUI) {
    // Runs before the swap, so that the old panel is the one hidden.
    HideAlert();
    _alertUI = alertUI;
}

void TrapAlertService::ShowAlert(float duration, Vec3 position, float radius) {
    if (!_alertUI) {
        Log::Warning("TrapAlertService is not initialized.");
        return;
    }
    _hideRoutine.Stop();
    if (!std::exchange(_isAlertActive, true)) {
        AlertShown.Raise(position, radius);
    }
    _alertUI->Show();
    // With durations of 2 s, firings at 0 s and 1 s end the alarm at 3 s.
    _hideRoutine = _alertUI->StartRoutine(HideAfterDelay(duration));
}

Routine TrapAlertService::HideAfterDelay(float duration) {
    co_await Seconds{duration};
    HideAlert();
}

void TrapAlertService::HideAlert() {
    _hideRoutine.Stop();
    if (!std::exchange(_isAlertActive, false)) {
        return;
    }
    if (_alertUI) {
        _alertUI->Hide();
    }
    AlertHidden.Raise();
}

}  // namespace nightlark
