#include "engine/scene/component.h"

#include "engine/scene/internal/running_routine.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

Routine WaitThenCall(float seconds, std::function<void()> call) {
    co_await Seconds{seconds};
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    // A constructor may call this, before there is an owner.
    if (std::exchange(_isEnabled, enabled) != enabled && _owner) {
        DisableIfDue();
        EnableIfDue();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->_isActive || _owner->_isDying) {
        return {};
    }
    const auto run = std::make_shared<RunningRoutine>();
    run->Push(std::move(routine));
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    _routines.emplace_back(run);
    World::Current()._routines.push_back(run);
    run->Step();
    return RoutineHandle(run);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return StartRoutine(WaitThenCall(seconds, std::move(call)));
}

void Component::DeliverTrigger(TriggerPhase phase, Collider& other) {
    if (!IsReady()) {
        return;
    }
    switch (phase) {
        case TriggerPhase::Enter:
            return OnTriggerEnter(other);
        case TriggerPhase::Stay:
            return OnTriggerStay(other);
        case TriggerPhase::Exit:
            return OnTriggerExit(other);
    }
}

void Component::CreateIfDue() {
    if (!_wasCreated && _owner->_isActive && !_owner->_isDying) {
        _wasCreated = true;
        OnCreate();
    }
}

void Component::EnableIfDue() {
    CreateIfDue();
    if (_isRunning || !_isEnabled || !_owner->_isActive || _owner->_isDying) {
        return;
    }
    _isRunning = true;
    if (!_hasStarted) {
        World::Current()._awaitingStart.push_back(this);
    }
    OnEnable();
}

void Component::DisableIfDue() {
    if (_isRunning && (!_isEnabled || !_owner->_isActive || _owner->_isDying)) {
        _isRunning = false;
        _subscriptionsWhileEnabled.clear();
        OnDisable();
    }
}

void Component::StopRoutines() {
    for (RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

}  // namespace nightlark
