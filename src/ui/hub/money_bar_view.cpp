/*
 * Shows the money amount and, on request, pulses the bar's scale and text colour as a warning. The
 * resting scale and colour are captured once at creation, and each pulse returns to them.
 */
#include "ui/hub/money_bar_view.h"

#include "engine/canvas/ui_tweens.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {

void MoneyBarView::Describe(Fields& fields) {
    fields.Optional("barRoot", _barRoot);
    fields.Optional("moneyText", _moneyText);
    fields.Optional("pulseScale", _pulseScale);
    fields.Optional("scaleDuration", _scaleDuration);
    fields.Optional("colorDuration", _colorDuration);
    fields.Optional("pulseCount", _pulseCount);
    fields.Optional("scaleEase", _scaleEase);
    fields.Optional("notEnoughMoneyColor", _notEnoughMoneyColor);
}

void MoneyBarView::OnCreate() {
    // Without an assigned root the component's own object is the one that pulses.
    if (!_barRoot) {
        _barRoot = &Owner();
    }
    _defaultScale = _barRoot->LocalScale();
    if (_moneyText) {
        _defaultTextColor = _moneyText->Color();
    }
}

void MoneyBarView::SetMoney(int money) {
    SetText(_moneyText, std::to_string(money));
}

void MoneyBarView::PlayNotEnoughMoney() {
    if (!_barRoot || !_moneyText) {
        return;
    }
    // A run cut off halfway leaves the bar enlarged and tinted, so the look is reset before the
    // new one starts.
    _sequence.Kill();
    RestoreLook();
    Sequence sequence(*this);
    // Join runs the colour beside the scale tween just appended. With the defaults a pulse takes
    // 0.12 s out and 0.12 s back, so two take 0.48 s. A count of zero adds no pulses.
    for (int pulse = 0; pulse < _pulseCount; ++pulse) {
        sequence
            .Append(TweenScale(*_barRoot, _defaultScale * _pulseScale, _scaleDuration)
                        .SetEase(_scaleEase))
            .Join(TweenColor(*_moneyText, _notEnoughMoneyColor, _colorDuration))
            .Append(TweenScale(*_barRoot, _defaultScale, _scaleDuration).SetEase(Ease::OutCubic))
            .Join(TweenColor(*_moneyText, _defaultTextColor, _colorDuration));
    }
    _sequence = sequence.OnUnscaledTime().OnComplete([this] { RestoreLook(); });
}

void MoneyBarView::RestoreLook() {
    _barRoot->SetLocalScale(_defaultScale);
    _moneyText->SetColor(_defaultTextColor);
}

}  // namespace nightlark
