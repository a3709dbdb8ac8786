// The base of all behaviour. Including this is enough to write a component.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace nightlark {

class Collider;
class Operations;

enum class TriggerPhase { Enter, Stay, Exit };

/// One piece of an object's behaviour. world.h says when each hook runs.
class Component : public Referent {
public:
    /// Declares the fields that content may set. Every component also takes the key `enabled`.
    virtual void Describe(Fields& /*fields*/) {}
    /// Declares the operations that content may call.
    virtual void Offer(Operations& /*operations*/) {}

    Object& Owner() const { return *_owner; }
    /// What follows the `#` of its key in content, to tell two of one type apart.
    const std::string& Label() const { return _label; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between its enable hook and its disable hook.
    bool IsActiveAndEnabled() const { return _isRunning; }
    /// It is active and enabled and has had its start hook, so it may get frame and input calls.
    bool IsReady() const { return _isRunning && _hasStarted; }

    template <class T>
    T* Find() const {
        return _owner->Find<T>();
    }
    template <class T>
    T& Require() const {
        return _owner->Require<T>();
    }
    template <class T>
    T* FindInParents() const {
        return _owner->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        return _owner->FindInChildren<T>(inactive);
    }

    /// Runs the routine's first step now. It ends when this component dies or its object turns
    /// inactive; on an inactive object it never runs.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls back after so much game time, unless this component dies or its object turns inactive.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);

    /// For the physics: passes a contact to the trigger hooks, if the component is ready.
    void DeliverTrigger(TriggerPhase phase, Collider& other);

protected:
    /// The whole tree has its fields. Also runs for inactive objects and in the tools, which run no
    /// other hook: the place to generate children and components, and for nothing else.
    virtual void OnBuilt() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // An override never calls these two: reaching them takes the component off the frame's lists.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only for a component that had its creation hook.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    /// Follows an event until this component is destroyed.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Listener listener) {
        _subscriptions.push_back(event.Subscribe(std::move(listener)));
    }

    /// Follows an event until this component is next disabled.
    template <class... Args>
    void ListenWhileEnabled(Event<Args...>& event, typename Event<Args...>::Listener listener) {
        _subscriptionsWhileEnabled.push_back(event.Subscribe(std::move(listener)));
    }

private:
    friend class Object;
    friend class TreeBuilder;
    friend class World;

    void CreateIfDue();
    void EnableIfDue();
    void DisableIfDue();
    void StopRoutines();

    Object* _owner = nullptr;
    std::string _label;
    std::uint64_t _serial = 0;  // its place in the order of creation
    bool _isEnabled = true;
    bool _wasCreated = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    std::vector<RoutineHandle> _routines;
    std::vector<Subscription> _subscriptions;
    std::vector<Subscription> _subscriptionsWhileEnabled;
};

}  // namespace nightlark
