// Lets an interface element drift slowly away and back while this is enabled.
#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/tween/tween.h"

namespace nightlark {

class FloatingUIPattern final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<UiRect> _target;
    Vec2 _moveOffset{25, 15};  // interface units
    float _duration = 4;       // seconds
    Vec2 _startPosition;
    Tween _moveTween;
};

}  // namespace nightlark
