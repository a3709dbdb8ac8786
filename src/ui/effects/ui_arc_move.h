// Makes an interface element hop from side to side along an arc, without end.
#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

namespace nightlark {

class UIArcMove final : public Component {
public:
    /// Hops about wherever the element is now.
    void Play();

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _moveTween.Kill(); }

    void MoveAlongArc(float t);

    Ref<UiRect> _target;
    float _distance = 200;  // to either side, in interface units
    float _arcHeight = 80;
    float _duration = 1.2f;  // seconds
    Ease _ease = Ease::Linear;
    bool _playWhenEnabled = true;
    Vec2 _startPosition;
    Tween _moveTween;
};

}  // namespace nightlark
