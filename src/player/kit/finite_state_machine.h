// A small state machine with condition-driven transitions. It can be a state of another one.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/names.h"

namespace nightlark::kit {

// What a machine drives: Enter when it switches to the state, Update on each of its own updates,
// Exit before it switches away. A nested machine gets the same calls, so entering it starts it
// from its default state again.
class IFSMState {
public:
    virtual ~IFSMState() = default;
    virtual std::string Id() const = 0;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

// Polled by the machine, which asks IsFulfilled first and calls UpdateCondition after it, so what
// an update works out counts from the next round.
class ITransitionCondition {
public:
    virtual ~ITransitionCondition() = default;
    virtual void UpdateCondition() = 0;
    virtual bool IsFulfilled() = 0;
};

/// A condition that knows its own two states.
template <class StateId>
class TransitionCondition : public ITransitionCondition {
public:
    StateId fromState{};
    StateId toState{};
};

/// The states and conditions belong to the caller, and outlive the machine.
template <class StateId>
class FiniteStateMachine : public IFSMState {
public:
    Event<> onEnter;
    Event<> onUpdate;
    Event<> onExit;
    bool log = false;

    explicit FiniteStateMachine(std::string name) : _name(std::move(name)) {}

    std::string Id() const override { return _name; }
    std::string CurrStateID() const { return _currentState ? _currentState->Id() : "null"; }

    /// Throws `std::logic_error` for an id that is taken.
    void AddState(StateId id, IFSMState& state, bool defaultState = false) {
        // The throw comes before the default is touched, so a rejected id changes nothing. Ids are
        // map keys and need an ordering.
        if (!_states.emplace(id, &state).second) {
            throw std::logic_error(
                fmt::format("State {} already added to {}", Printable(id), _name));
        }
        if (defaultState) {
            SetDefaultState(id);
        }
    }

    /// A condition that already leads from `state1` gets the new target.
    void AddTransition(StateId state1, StateId state2, ITransitionCondition& condition) {
        // Conditions are tried in the order they were added; a retargeted one keeps its place.
        Transitions& transitions = _transitions[state1];
        const auto known = std::ranges::find(transitions, &condition, &Transition::condition);
        if (known == transitions.end()) {
            transitions.push_back({&condition, state2});
        } else {
            known->target = state2;
        }
    }

    // Both states are read now, so later changes to the condition's fields have no effect.
    void AddTransition(TransitionCondition<StateId>& condition) {
        AddTransition(condition.fromState, condition.toState, condition);
    }

    // The state may be added later, as the id is looked up only on Enter. Without a call the
    // default is a value-initialised id.
    void SetDefaultState(StateId id) { _defaultStateID = id; }

    void Enter() override {
        SwitchTo(_defaultStateID);
        onEnter.Raise();
    }

    /// Every condition of the state it started in is tried, also after one has been fulfilled.
    void Update() override {
        if (log) {
            Log::Error("Update fsm {} {}", CurrStateID(), CurrentTransitions().size());
        }
        if (_currentState) {
            _currentState->Update();
        }
        // The loop runs over a copy of the list, taken before any switch. If conditions to B and C
        // both hold in A, the calls are A exit, B enter, B exit, C enter, and the machine ends in
        // C.
        for (const auto& [condition, target] : CurrentTransitions()) {
            if (log) {
                Log::Error("Check transition {}", TypeName(typeid(*condition)));
            }
            if (condition->IsFulfilled()) {
                ExitCurrentState();
                SwitchTo(target);
            }
            condition->UpdateCondition();
        }
        onUpdate.Raise();
    }

    void Exit() override {
        ExitCurrentState();
        onExit.Raise();
    }

private:
    struct Transition {
        ITransitionCondition* condition;
        StateId target;
    };
    using Transitions = std::vector<Transition>;

    static auto Printable(const StateId& id) {
        if constexpr (std::is_enum_v<StateId>) {
            return EnumName(id);
        } else {
            return id;
        }
    }

    Transitions CurrentTransitions() const {
        const auto found =
            _currentStateID ? _transitions.find(*_currentStateID) : _transitions.end();
        return found == _transitions.end() ? Transitions{} : found->second;
    }

    // Both fields are set before Enter, so CurrStateID already names the new state while it is
    // being entered. An id without a state leaves no current state, yet the transitions from that
    // id are still tried.
    void SwitchTo(StateId id) {
        _currentStateID = id;
        const auto state = _states.find(id);
        _currentState = state == _states.end() ? nullptr : state->second;
        if (_currentState) {
            _currentState->Enter();
        }
    }

    void ExitCurrentState() {
        if (_currentState) {
            _currentState->Exit();
        }
    }

    std::string _name;
    std::map<StateId, IFSMState*> _states;
    std::map<StateId, Transitions> _transitions;
    StateId _defaultStateID{};
    std::optional<StateId> _currentStateID;
    IFSMState* _currentState = nullptr;
};

}  // namespace nightlark::kit
