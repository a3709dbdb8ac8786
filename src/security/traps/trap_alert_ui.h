// The HUD's alarm panel: it fades in, pulses while the alarm lasts and fades out.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nightlark {

class Image;
class UiGroup;

class TrapAlertUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fades in from nothing, also when it already shows.
    void Show();
    void Hide();
    void HideInstant();

private:
    void OnCreate() override { HideInstant(); }
    Routine ShowRoutine();
    Tween& FadeTo(float alpha);
    void StartPulse();
    void StopPulse();

    Ref<UiGroup> _panelGroup;
    Ref<Image> _image;
    float _minAlpha = 0.3f;
    float _maxAlpha = 1;
    float _pulseDuration = 0.5f;  // seconds, each way
    float _fadeDuration = 0.25f;  // seconds
    RoutineHandle _showRoutine;
    Tween _pulseTween;
    Tween _fadeTween;
};

}  // namespace nightlark
