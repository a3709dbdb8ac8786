// Passes an animator's entries and exits to the state reader on its object.
#pragma once

#include "engine/animation/animator.h"
#include "security/guards/animation_state_reader.h"

namespace nightlark {

class AnimatorStateReporter final : public StateBehaviour {
private:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        ReaderOn(animator).EnteredState(state.nameId);
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
        ReaderOn(animator).ExitedState(state.nameId);
    }

    IAnimationStateReader& ReaderOn(const Animator& animator) {
        if (!_stateReader) {
            _stateReader = &animator.Require<IAnimationStateReader>();
        }
        return *_stateReader;
    }

    Ref<IAnimationStateReader> _stateReader;
};

}  // namespace nightlark
