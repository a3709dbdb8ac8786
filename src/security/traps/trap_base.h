// What all alarm traps share: they fire only when armed, raise the alarm, and cool down or are
// spent.
#pragma once

#include <string_view>

#include "security/traps/trap_alarm_emitter.h"

namespace nightlark {

class ITrapAlertService;

/// A trap without an emitter or without the service still fires, and skips what it lacks.
class TrapBase : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(ITrapAlertService& trapAlertService) { _trapAlertService = &trapAlertService; }

    bool CanTrigger() const { return _canTrigger && !_isDisarmed; }
    bool IsDisarmed() const { return _isDisarmed; }

    /// Fires the trap if it is armed. `triggerPosition` is where it noticed the player.
    bool TryActivate(Vec3 triggerPosition);
    /// For good.
    void Disarm();

protected:
    virtual void OnActivated(Vec3 triggerPosition) = 0;

    /// Takes the emitter on its own object, unless one is set.
    void AdoptOwnEmitter();
    /// Reports the firing and sends the guards nearby.
    void ReportAndEmit(std::string_view trapType, Vec3 triggerPosition);
    /// Logs its object's name followed by the text, if `debugLog` is set.
    void DebugLog(std::string_view text) const;

private:
    void ShowAlert();
    Routine Cooldown();

    bool _isDisposable = false;
    float _cooldown = 3;  // seconds
    bool _debugLog = false;
    bool _showAlert = true;
    float _alertDuration = 2;  // seconds
    Ref<TrapAlarmEmitter> _trapAlarmEmitter;
    bool _canTrigger = true;
    bool _isDisarmed = false;
    RoutineHandle _cooldownRoutine;
    ITrapAlertService* _trapAlertService = nullptr;
};

}  // namespace nightlark
