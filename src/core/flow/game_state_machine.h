// Carries the game from start-up to the hub, and between the hub and the missions.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace nightlark {

class LoadingCurtain;
class SceneLoader;
class ServiceLocator;

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class Payload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(const Payload& payload) = 0;
};

class GameStateMachine {
public:
    /// Building the first state registers the services, and the others take theirs from there.
    GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain,
                     ServiceLocator& serviceLocator);

    /// Exits the active state, even when it is the same one, and enters this one.
    template <class State, class... Payload>
    void Enter(const Payload&... payload) {
        static_cast<State&>(ChangeState(typeid(State))).Enter(payload...);
    }

private:
    template <class State, class... Args>
    void Add(Args&... args) {
        _states[typeid(State)] = std::make_unique<State>(*this, args...);
    }

    IExitableState& ChangeState(std::type_index type);

    std::map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
};

}  // namespace nightlark
