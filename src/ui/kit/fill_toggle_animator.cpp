/*
 * Flips between opened and closed when the button is released, and tweens the image's fill and the
 * arrow's rotation towards the new state. Either part may be missing. The event is raised as soon
 * as the tweens have started, not when they end.
 */
#include "ui/kit/fill_toggle_animator.h"

#include "engine/canvas/ui_tweens.h"

namespace nightlark {

void FillToggleAnimator::Describe(Fields& fields) {
    fields.Optional("button", _button);
    fields.Optional("targetImage", _targetImage);
    fields.Optional("arrow", _arrow);
    fields.Optional("fillDuration", _fillDuration);
    fields.Optional("arrowDuration", _arrowDuration);
    fields.Optional("openedArrowRotation", _openedArrowRotation);
    fields.Optional("closedArrowRotation", _closedArrowRotation);
}

void FillToggleAnimator::OnCreate() {
    if (_button) {
        Listen(_button->PointerUp, [this] { Flip(); });
    }
}

void FillToggleAnimator::Flip() {
    _isOpened = !_isOpened;
    // A flip in mid-animation must stop the old tweens, or they would pull towards the previous
    // state.
    StopTweens();
    if (_targetImage) {
        _fillTween =
            TweenFill(*_targetImage, _isOpened ? FilledAmount : EmptyAmount, _fillDuration);
    }
    if (_arrow) {
        const Quat goal = _isOpened ? _openedArrowRotation : _closedArrowRotation;
        _arrowTween = TweenLocalRotation(*_arrow, goal, _arrowDuration);
    }
    (_isOpened ? Opened : Closed).Raise();
}

void FillToggleAnimator::StopTweens() {
    _fillTween.Kill();
    _arrowTween.Kill();
}

}  // namespace nightlark
