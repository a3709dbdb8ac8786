/*
 * Runs an endless value from 0 to 1 and back, and turns each value into a point on an arc around
 * the position read by Play.
 */
#include "ui/effects/ui_arc_move.h"

#include "engine/scene/operations.h"

namespace nightlark {

void UIArcMove::Describe(Fields& fields) {
    fields.Optional("target", _target);
    fields.Optional("distance", _distance);
    fields.Optional("arcHeight", _arcHeight);
    fields.Optional("duration", _duration);
    fields.Optional("ease", _ease);
    fields.Optional("playWhenEnabled", _playWhenEnabled);
}

void UIArcMove::Offer(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
}

void UIArcMove::OnCreate() {
    if (!_target) {
        _target = &Require<UiRect>();
    }
}

void UIArcMove::OnEnable() {
    if (_playWhenEnabled) {
        Play();
    }
}

void UIArcMove::Play() {
    _moveTween.Kill();
    if (!_target) {
        return;
    }
    _startPosition = _target->AnchoredPosition();
    // The clamp keeps an ease that overshoots from carrying the element past the ends.
    _moveTween = TweenValue(*this, 0, 1, _duration, [this](float t) { MoveAlongArc(Clamp01(t)); })
                     .SetEase(_ease)
                     .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void UIArcMove::MoveAlongArc(float t) {
    if (_target) {
        // A parabola: by default t = 0 gives (-200, 0), 0.5 gives (0, 80) and 1 gives (200, 0).
        const Vec3 offset{t * 2 * _distance - _distance, 4 * _arcHeight * t * (1 - t), 0};
        // The element's own rotation tilts the arc with it.
        _target->SetAnchoredPosition(_startPosition +
                                     Vec2(_target->Owner().LocalRotation() * offset));
    }
}

}  // namespace nightlark
