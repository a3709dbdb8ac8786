// The fade to black behind which the player is sent back to the start. It runs on game time.
#pragma once

#include <functional>

#include "core/services/service.h"
#include "engine/canvas/ui_group.h"

namespace nightlark {

class IRespawnCurtain : public IService {
public:
    /// Starts over if it is already playing, dropping a callback that has not been called yet.
    virtual void Play(std::function<void()> onFadeOutCompleted) = 0;
};

class RespawnCurtain final : public Component, public IRespawnCurtain {
public:
    void Play(std::function<void()> onFadeOutCompleted) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Routine FadeOutAndIn(std::function<void()> onFadeOutCompleted);
    Routine Fade(float from, float to);

    Ref<UiGroup> _uiGroup;
    float _fadeDuration = 0.35f;  // seconds
    RoutineHandle _currentRoutine;
};

}  // namespace nightlark
