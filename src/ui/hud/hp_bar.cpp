/*
 * Turns a health value into a number of visible segments and animates the difference from the last
 * number. Each segment's resting pose is recorded at creation; losses animate from it and gains
 * snap back to it. A call that leaves the number unchanged touches no segment.
 */
#include "ui/hud/hp_bar.h"

#include "engine/canvas/ui_tweens.h"

namespace nightlark {

void HpBar::Describe(Fields& fields) {
    fields.Required("hpParts", _hpParts);
    fields.Optional("scaleMultiplier", _scaleMultiplier);
    fields.Optional("scaleDuration", _scaleDuration);
    fields.Optional("shakeDuration", _shakeDuration);
    fields.Optional("shakeStrength", _shakeStrength);
    fields.Optional("shakeVibrato", _shakeVibrato);
}

void HpBar::OnCreate() {
    for (const Ref<UiRect>& part : _hpParts) {
        _rests.push_back({part->Owner().LocalScale(), part->AnchoredPosition()});
        part->Owner().SetActive(true);
    }
    _lastPartsCount = static_cast<int>(_hpParts.size());
}

void HpBar::SetValue(float current, float max) {
    const int total = static_cast<int>(_rests.size());
    // Rounded up below, so a sliver of health keeps a segment: with 5 segments, 41 of 100 gives
    // 2.05 and shows 3. A maximum of 0 or less shows none.
    const float share =
        max > 0 ? std::clamp(current, 0.0f, max) * static_cast<float>(total) / max : 0;
    const int count = std::min(static_cast<int>(std::ceil(share)), total);
    for (int index = count; index < _lastPartsCount; ++index) {
        AnimateLoss(index);
    }
    // A gain settles the whole row, which also ends loss animations still running beyond the new
    // count.
    if (count > _lastPartsCount) {
        for (int index = 0; index < total; ++index) {
            Settle(index, index < count);
        }
    }
    _lastPartsCount = count;
}

void HpBar::AnimateLoss(int index) {
    Settle(index, true);
    UiRect& part = *_hpParts[index];
    const Vec3 scale = _rests[index].scale;
    const Shake shake{.duration = _shakeDuration,
                      .strength = {_shakeStrength, _shakeStrength, 0},
                      .vibrato = _shakeVibrato};
    Sequence(part)
        .Append(TweenScale(part.Owner(), scale * _scaleMultiplier, _scaleDuration))
        .Append(TweenShakeAnchoredPosition(part, shake))
        .Append(TweenScale(part.Owner(), scale, _scaleDuration))
        .OnComplete([this, index] { Settle(index, false); });
}

void HpBar::Settle(int index, bool isShown) {
    UiRect& part = *_hpParts[index];
    // Killed first, or a running tween would overwrite the pose restored below.
    KillTweens(part);
    part.Owner().SetLocalScale(_rests[index].scale);
    part.SetAnchoredPosition(_rests[index].position);
    part.Owner().SetActive(isShown);
}

}  // namespace nightlark
