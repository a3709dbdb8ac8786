#include "core/flow/loading_curtain.h"

#include "engine/canvas/pointer.h"
#include "engine/scene/world.h"

namespace nightlark {
void LoadingCurtain::Describe(Fields& fields) {
    fields.Required("curtain", _curtain);
    fields.Optional("loadBar", _loadBar);
}

void LoadingCurtain::OnCreate() {
    KeepAcrossScenes(Owner());
}

void LoadingCurtain::Show() {
    _fadeRoutine.Stop();
    Owner().SetActive(true);
    _curtain->SetAlpha(1);
    CancelHeldPresses();
}

void LoadingCurtain::Hide() {
    _fadeRoutine.Stop();
    _fadeRoutine = StartRoutine(FadeIn());
}

Routine LoadingCurtain::FadeIn() {
    // By the time that passed, so that a slow frame does not stretch the fade.
    while (_curtain->Alpha() > 0) {
        co_await NextFrame{};
        _curtain->SetAlpha(_curtain->Alpha() - Time::Delta() / FadeDuration);
    }
    Owner().SetActive(false);
}

}  // namespace nightlark
