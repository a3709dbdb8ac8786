// Who is told which state a guard's animator is in.
#pragma once

namespace nightlark {

enum class AnimatorState { Unknown, Idle, Aim, Walk, Died };

class IAnimationStateReader {
public:
    virtual ~IAnimationStateReader() = default;

    virtual void EnteredState(int stateHash) = 0;
    virtual void ExitedState(int stateHash) = 0;
    virtual AnimatorState State() const = 0;
};

}  // namespace nightlark
