/*
 * Animates the panel with two separate tweens, one fading the whole group and one pulsing the
 * image. Show starts both afresh, while Hide leaves the pulse running until the fade-out is
 * complete.
 */
#include "security/traps/trap_alert_ui.h"

#include "engine/canvas/ui_tweens.h"
#include "ui/kit/ui_group_extensions.h"

namespace nightlark {

void TrapAlertUI::Describe(Fields& fields) {
    fields.Required("panelGroup", _panelGroup);
    fields.Optional("image", _image);
    fields.Optional("minAlpha", _minAlpha);
    fields.Optional("maxAlpha", _maxAlpha);
    fields.Optional("pulseDuration", _pulseDuration);
    fields.Optional("fadeDuration", _fadeDuration);
}

void TrapAlertUI::Show() {
    _showRoutine.Stop();
    _showRoutine = StartRoutine(ShowRoutine());
}

Routine TrapAlertUI::ShowRoutine() {
    UiGroupExtensions::Activate(*_panelGroup);
    _panelGroup->SetAlpha(0);
    FadeTo(1);
    StartPulse();
    co_return;
}

void TrapAlertUI::Hide() {
    _showRoutine.Stop();
    // The panel may be destroyed before the fade ends, so the callback checks its reference first.
    FadeTo(0).OnComplete([self = Ref(this)] {
        if (self) {
            self->HideInstant();
        }
    });
}

void TrapAlertUI::HideInstant() {
    StopPulse();
    UiGroupExtensions::Deactivate(*_panelGroup);
}

Tween& TrapAlertUI::FadeTo(float alpha) {
    _fadeTween.Kill();
    _fadeTween = TweenFade(*_panelGroup, alpha, _fadeDuration);
    return _fadeTween.SetEase(Ease::OutSine);
}

void TrapAlertUI::StartPulse() {
    StopPulse();
    if (_image) {
        // StopPulse has just set the image to _maxAlpha, so by default it sinks from 1 to 0.3 in
        // 0.5 s and rises again in the next 0.5 s.
        _pulseTween = TweenFade(*_image, _minAlpha, _pulseDuration);
        _pulseTween.SetEase(Ease::InOutSine).SetLoops(Tween::Endless, LoopType::Yoyo);
    }
}

void TrapAlertUI::StopPulse() {
    _pulseTween.Kill();
    if (_image) {
        _image->SetAlpha(_maxAlpha);
    }
}

}  // namespace nightlark
