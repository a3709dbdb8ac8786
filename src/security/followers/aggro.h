// Switches a follower on at the first entry into a volume, and off a while after an exit.
#pragma once

#include "security/followers/agent_move_to_player.h"
#include "security/followers/trigger_observer.h"

namespace nightlark {

class Aggro final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void TriggerEntered();
    void TriggerExited();
    Routine SwitchFollowOffAfterCooldown();
    void SwitchFollowOn() { _follow->SetEnabled(true); }
    void SwitchFollowOff() { _follow->SetEnabled(false); }

    Ref<TriggerObserver> _triggerObserver;
    Ref<AgentMoveToPlayer> _follow;
    float _cooldown = 0;  // seconds
    RoutineHandle _aggroRoutine;
    bool _hasAggroTarget = false;  // never cleared: it follows only once
};

}  // namespace nightlark
