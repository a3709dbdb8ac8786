// Opens and closes a drop-down panel: its image fills up and its arrow turns, on game time.
#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

class FillToggleAnimator final : public Component {
public:
    Event<> Opened;
    Event<> Closed;

    void Describe(Fields& fields) override;

private:
    static constexpr float FilledAmount = 1;
    static constexpr float EmptyAmount = 0;

    void OnCreate() override;
    void OnDestroy() override { StopTweens(); }

    void Flip();
    void StopTweens();

    Ref<MobileButton> _button;
    Ref<Image> _targetImage;
    Ref<Object> _arrow;
    float _fillDuration = 0.25f;   // seconds
    float _arrowDuration = 0.25f;  // seconds
    Quat _openedArrowRotation = FromEuler({0, 0, 180});
    Quat _closedArrowRotation;
    bool _isOpened = false;
    Tween _fillTween;
    Tween _arrowTween;
};

}  // namespace nightlark
