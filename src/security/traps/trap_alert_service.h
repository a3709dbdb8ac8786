// Turns the traps' firings into one alarm at a time, which ends a while after the last of them.
#pragma once

#include "core/services/service.h"
#include "security/traps/trap_alert_ui.h"

namespace nightlark {

class ITrapAlertService : public IService {
public:
    /// The position and the radius of the trap that began the alarm.
    Event<Vec3, float> AlertShown;
    Event<> AlertHidden;

    /// Takes a level's panel, and ends an alarm that is left over from the level before.
    virtual void Initialize(TrapAlertUI* alertUI) = 0;
    virtual void ShowAlert(float duration, Vec3 position, float radius) = 0;
    virtual void HideAlert() = 0;
};

class TrapAlertService final : public ITrapAlertService {
public:
    void Initialize(TrapAlertUI* alertUI) override;
    void ShowAlert(float duration, Vec3 position, float radius) override;
    void HideAlert() override;

private:
    Routine HideAfterDelay(float duration);

    Ref<TrapAlertUI> _alertUI;
    RoutineHandle _hideRoutine;  // runs on the panel, and dies with it
    bool _isAlertActive = false;
};

}  // namespace nightlark
