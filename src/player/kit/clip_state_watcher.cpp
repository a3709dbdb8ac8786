/*
 * Turns the animator's callbacks for one state into events and a readable position. An update
 * keeps the previous position and checks whether the end of a loop has been passed.
 */
#include "player/kit/clip_state_watcher.h"

namespace nightlark::kit {

void ClipStateWatcher::Describe(Fields& fields) {
    StateBehaviour::Describe(fields);
    fields.Required("state", _state);
    fields.Optional("clip", _clip);
    fields.Optional("onEnter", onEnter);
    fields.Optional("onExit", onExit);
    fields.Optional("onEnd", onEnd);
}

void ClipStateWatcher::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) {
    _running = true;
    // Listeners run before the reset below, so during onEnter the position and state info are
    // still those of the last run.
    onEnter.Raise(*this);
    _prevNormalizedPosition = 0;
    _normalizedPosition = 0;
    _nextNormalizedPosition = 1;
    _layerIndex = state.layer;
    _stateInfo = state;
}

void ClipStateWatcher::OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& state) {
    _running = true;
    _prevNormalizedPosition = std::exchange(_normalizedPosition, state.normalizedTime);
    _layerIndex = state.layer;
    // A time of 1.02 passes the border at 1, raises onEnd and moves the border to 2; exactly 1
    // does not count yet.
    if (_normalizedPosition > _nextNormalizedPosition) {
        onEnd.Raise(*this);
        _normalizedPosition -= _nextNormalizedPosition;
        _nextNormalizedPosition += 1;
    }
    _stateInfo = state;
}

void ClipStateWatcher::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) {
    _layerIndex = state.layer;
    _running = false;
    onExit.Raise(*this);
    _stateInfo = state;
}

}  // namespace nightlark::kit
