// The money in the computer's window. It pulses red when there is not enough.
#pragma once

#include "engine/canvas/text.h"
#include "engine/tween/tween.h"

namespace nightlark {

class MoneyBarView final : public Component {
public:
    void SetMoney(int money);
    void PlayNotEnoughMoney();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void RestoreLook();

    Ref<Object> _barRoot;
    Ref<Text> _moneyText;
    float _pulseScale = 1.12f;
    float _scaleDuration = 0.12f;  // seconds
    float _colorDuration = 0.12f;  // seconds
    int _pulseCount = 2;
    Ease _scaleEase = Ease::OutBack;
    Color _notEnoughMoneyColor{1, 0, 0, 1};
    Vec3 _defaultScale{1};
    Color _defaultTextColor;
    Tween _sequence;
};

}  // namespace nightlark
