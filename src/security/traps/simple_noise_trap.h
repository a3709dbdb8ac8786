// Something on the floor that makes a noise when the player steps on it.
#pragma once

#include "security/traps/trap_base.h"

namespace nightlark {

class SimpleNoiseTrap final : public TrapBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnActivated(Vec3 triggerPosition) override;

    Ref<TrapAlarmEmitter> _alarmEmitter;
};

}  // namespace nightlark
