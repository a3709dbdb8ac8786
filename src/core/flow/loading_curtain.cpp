#include "core/flow/loading_curtain.h"

#include "engine/canvas/pointer.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

constexpr float FadeStep = 0.03f;

}  // namespace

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
    while (_curtain->Alpha() > 0) {
        _curtain->SetAlpha(_curtain->Alpha() - FadeStep);
        co_await Seconds{FadeDelay};
    }
    Owner().SetActive(false);
}

}  // namespace nightlark
