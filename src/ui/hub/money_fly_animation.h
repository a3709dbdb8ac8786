// Flies a coin from a claim button to the money bar, on unscaled time.
#pragma once

#include <functional>

#include "engine/canvas/sprite.h"
#include "engine/canvas/ui_rect.h"
#include "engine/tween/ease.h"

namespace nightlark {

class MoneyFlyAnimation final : public Component {
public:
    /// Calls back when the coin arrives, at once when a part is missing, and never when the flight
    /// is cut short.
    void Play(const UiRect* start, std::function<void()> onComplete);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    UiRect& CreateCoin() const;
    /// The anchored position that puts a coin on this rectangle.
    Vec2 PlaceOf(const UiRect& rect) const;

    Ref<UiRect> _animationRoot;
    Ref<UiRect> _target;
    Sprite _moneySprite;
    Color _moneyColor;
    Vec2 _startOffset;  // interface units, like the next two
    Vec2 _targetOffset;
    Vec2 _imageSize{90, 90};
    float _startScale = 0.4f;
    float _pulseScale = 1.15f;
    float _normalScale = 1;
    float _collapseDuration = 0.12f;  // seconds
    float _pulseDuration = 0.18f;     // seconds
    float _pauseDuration = 0.08f;     // seconds
    float _flyDuration = 0.55f;       // seconds
    Ease _flyEase = Ease::InOutCubic;
};

}  // namespace nightlark
