// Fades the UI group on its object in, blinks it a few times and fades it out.
#pragma once

#include "engine/canvas/ui_group.h"
#include "engine/tween/tween.h"

namespace nightlark {

class UiGroupBlinkAnimation final : public Component {
public:
    void StartAnimation();

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnCreate() override { _uiGroup = &Require<UiGroup>(); }

    // In seconds.
    float _fadeInDuration = 0.1f;
    float _blinkDuration = 1;
    float _blinkSpeed = 0.2f;  // each half of a blink
    float _fadeOutDuration = 0.1f;
    Ref<UiGroup> _uiGroup;
    Tween _sequence;
};

}  // namespace nightlark
