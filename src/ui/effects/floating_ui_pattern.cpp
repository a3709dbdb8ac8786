/*
 * Records the rest position once at creation and returns to it on enabling and disabling, so that
 * an interrupted drift never shifts the element for good.
 */
#include "ui/effects/floating_ui_pattern.h"

#include "engine/canvas/ui_tweens.h"

namespace nightlark {

void FloatingUIPattern::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("moveOffset", _moveOffset);
    fields.Optional("duration", _duration);
}

void FloatingUIPattern::OnCreate() {
    if (!_target) {
        _target = &Require<UiRect>();
    }
    _startPosition = _target->AnchoredPosition();
}

void FloatingUIPattern::OnEnable() {
    if (_target) {
        _target->SetAnchoredPosition(_startPosition);
        // By default it takes 4 s to reach 25 across and 15 up, and 4 s to return.
        _moveTween = TweenAnchoredPosition(*_target, _startPosition + _moveOffset, _duration)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(Tween::Endless, LoopType::Yoyo);
    }
}

void FloatingUIPattern::OnDisable() {
    _moveTween.Kill();
    if (_target) {
        _target->SetAnchoredPosition(_startPosition);
    }
}

}  // namespace nightlark
