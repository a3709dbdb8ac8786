/*
 * Runs a one-shot alpha sequence on the required UI group: a fade in from transparent, a number of
 * dim-and-restore blinks worked out from the durations, then a fade back to zero. The handle is
 * kept so that a restart can stop the run before it.
 */
#include "ui/effects/ui_group_blink_animation.h"

#include "engine/canvas/ui_tweens.h"
#include "engine/scene/operations.h"

namespace nightlark {
namespace {

constexpr float DimmedAlpha = 0.5f;

}  // namespace

void UiGroupBlinkAnimation::Describe(Fields& fields) {
    fields.Optional("fadeInDuration", _fadeInDuration);
    fields.Optional("blinkDuration", _blinkDuration);
    fields.Optional("blinkSpeed", _blinkSpeed);
    fields.Optional("fadeOutDuration", _fadeOutDuration);
}

void UiGroupBlinkAnimation::Offer(Operations& operations) {
    operations.Add("StartAnimation", [this] { StartAnimation(); });
}

void UiGroupBlinkAnimation::StartAnimation() {
    if (!_uiGroup) {
        return;
    }
    // The earlier run must stop first, or it would go on writing alpha over the new one.
    _sequence.Kill();
    _uiGroup->SetAlpha(0);
    Sequence sequence(*_uiGroup);
    sequence.Append(TweenFade(*_uiGroup, 1, _fadeInDuration));
    // A blink is two tweens of _blinkSpeed, and the cast drops a partial blink: 1 / (0.2 * 2) =
    // 2.5 gives 2. A speed of zero or less gives none and avoids the division.
    const int blinks = _blinkSpeed > 0 ? static_cast<int>(_blinkDuration / (_blinkSpeed * 2)) : 0;
    for (int blink = 0; blink < blinks; ++blink) {
        sequence.Append(TweenFade(*_uiGroup, DimmedAlpha, _blinkSpeed));
        sequence.Append(TweenFade(*_uiGroup, 1, _blinkSpeed));
    }
    _sequence = sequence.Append(TweenFade(*_uiGroup, 0, _fadeOutDuration));
}

}  // namespace nightlark
