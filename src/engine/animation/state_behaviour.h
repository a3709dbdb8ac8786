// A component beside an animator that is told about some of its states.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nightlark {

class Animator;

struct AnimatorStateInfo {
    int nameId = 0;  // see `AnimatorId`
    int layer = 0;
    float normalizedTime = 0;  // lengths played since the entry; it runs on past 1
    float length = 0;          // seconds
};

/// Content lists its states under `states`; without the key it hears of them all.
class StateBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Each frame in which the state is its layer's current one.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// As the transition out of it begins, before the next state's entry.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

private:
    friend class Animator;

    bool Watches(int stateId) const;

    std::vector<int> _stateIds;
};

}  // namespace nightlark
