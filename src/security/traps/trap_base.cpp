/*
 * Gates each firing with two flags: _canTrigger, which the cooldown gives back, and _isDisarmed,
 * which nothing here clears. TryActivate lets the derived trap react first, then shows the alert,
 * and last either disarms the trap or starts the cooldown.
 */
#include "security/traps/trap_base.h"

#include "monetization/event_sender.h"
#include "security/traps/trap_alert_service.h"

namespace nightlark {

void TrapBase::Describe(Fields& fields) {
    fields.Optional("isDisposable", _isDisposable);
    fields.Optional("cooldown", _cooldown);
    fields.Optional("debugLog", _debugLog);
    fields.Optional("showAlert", _showAlert);
    fields.Optional("alertDuration", _alertDuration);
    fields.Optional("trapAlarmEmitter", _trapAlarmEmitter);
}

bool TrapBase::TryActivate(Vec3 triggerPosition) {
    if (!CanTrigger()) {
        return false;
    }
    // Cleared before OnActivated, so that a nested TryActivate is refused instead of firing again.
    _canTrigger = false;
    DebugLog(" activated");
    OnActivated(triggerPosition);
    ShowAlert();
    if (_isDisposable) {
        Disarm();
    } else {
        _cooldownRoutine = StartRoutine(Cooldown());
    }
    return true;
}

void TrapBase::Disarm() {
    _canTrigger = false;
    // Needed beside _canTrigger: if OnActivated disarms a reusable trap, the cooldown started
    // afterwards sets _canTrigger again, and only this flag keeps CanTrigger false.
    _isDisarmed = true;
    _cooldownRoutine.Stop();
    DebugLog(" disarmed");
}

void TrapBase::ShowAlert() {
    if (_showAlert && _trapAlertService) {
        const float radius = _trapAlarmEmitter ? _trapAlarmEmitter->ReactionRadius()
                                               : TrapAlarmEmitter::DefaultRadius;
        // Passes the trap's own position, not the point where the player was noticed.
        _trapAlertService->ShowAlert(_alertDuration, Owner().Position(), radius);
    }
}

Routine TrapBase::Cooldown() {
    co_await Seconds{_cooldown};
    _canTrigger = true;
    DebugLog(" cooldown finished");
}

void TrapBase::AdoptOwnEmitter() {
    if (!_trapAlarmEmitter) {
        _trapAlarmEmitter = Find<TrapAlarmEmitter>();
    }
}

void TrapBase::ReportAndEmit(std::string_view trapType, Vec3 triggerPosition) {
    if (auto* events = EventSender::Instance()) {
        events->ReportTrapTriggered(trapType);
    }
    if (_trapAlarmEmitter) {
        _trapAlarmEmitter->Emit(triggerPosition);
    }
}

void TrapBase::DebugLog(std::string_view text) const {
    if (_debugLog) {
        Log::Info("{}{}", Owner().Name(), text);
    }
}

}  // namespace nightlark
