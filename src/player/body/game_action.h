// A gate: it answers whether an action is allowed, and anything may put a veto on it.
#pragma once

#include <vector>

#include "engine/scene/content.h"

namespace nightlark {

/// A veto that can judge. Any other forbidder always forbids.
class IForbidder {
public:
    virtual ~IForbidder() = default;
    virtual bool IsAllowed(const Referent* data) = 0;
};

/// Being an asset, a gate and its vetoes are shared by all its holders for the whole run.
class GameAction : public Asset {
public:
    Event<> action;
    Event<> onForbid;
    Event<> onAllow;

    bool IsActionAllowed(const Referent* data = nullptr);
    void AddForbidder(Referent* forbidder);
    void RemoveForbidder(const Referent* forbidder);
    /// Raises `action`, unless the last answer was no.
    void Raise();
    virtual void Reset() {}

    void Describe(Fields& fields) override {
        fields.Optional("defaultForbidded", _defaultForbidded);
    }

private:
    void ForgetDeadForbidders();

    std::vector<Ref<Referent>> _forbidders;
    bool _forbidded = false;         // the last answer
    bool _defaultForbidded = false;  // the answer when there is no forbidder
};

}  // namespace nightlark
