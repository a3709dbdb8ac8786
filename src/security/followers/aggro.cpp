/*
 * Joins a volume's events to a follower that Start switches off. Entering enables it at once;
 * leaving starts a routine that waits out the cooldown before disabling it.
 */
#include "security/followers/aggro.h"

namespace nightlark {

void Aggro::Describe(Fields& fields) {
    fields.Required("triggerObserver", _triggerObserver);
    fields.Required("follow", _follow);
    fields.Required("cooldown", _cooldown);
}

void Aggro::Start() {
    Listen(_triggerObserver->TriggerEntered, [this](Collider& /*other*/) { TriggerEntered(); });
    Listen(_triggerObserver->TriggerExited, [this](Collider& /*other*/) { TriggerExited(); });
    SwitchFollowOff();
}

void Aggro::TriggerEntered() {
    // The exchange sets the flag and returns its old value, so later entries do nothing here.
    if (!std::exchange(_hasAggroTarget, true)) {
        _aggroRoutine.Stop();
        SwitchFollowOn();
    }
}

void Aggro::TriggerExited() {
    if (_hasAggroTarget) {
        _aggroRoutine = StartRoutine(SwitchFollowOffAfterCooldown());
    }
}

Routine Aggro::SwitchFollowOffAfterCooldown() {
    co_await Seconds{_cooldown};
    SwitchFollowOff();
}

}  // namespace nightlark
