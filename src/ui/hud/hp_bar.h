// The player's health as a row of segments. A lost one pops, shakes and disappears.
#pragma once

#include <vector>

#include "engine/canvas/ui_rect.h"

namespace nightlark {

class HpBar final : public Component {
public:
    void SetValue(float current, float max);

    void Describe(Fields& fields) override;

private:
    struct Rest {
        Vec3 scale;
        Vec2 position;
    };

    void OnCreate() override;

    void AnimateLoss(int index);
    /// Ends the segment's animation and puts it back as it was made.
    void Settle(int index, bool isShown);

    std::vector<Ref<UiRect>> _hpParts;
    float _scaleMultiplier = 1.25f;
    float _scaleDuration = 0.15f;  // seconds
    float _shakeDuration = 0.25f;  // seconds
    float _shakeStrength = 10;     // interface units
    int _shakeVibrato = 10;
    std::vector<Rest> _rests;
    int _lastPartsCount = 0;
};

}  // namespace nightlark
