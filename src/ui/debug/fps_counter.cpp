/*
 * Keeps one counter per application, averages the unscaled frame time and draws its inverse every
 * frame.
 */
#include "ui/debug/fps_counter.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float Smoothing = 0.1f;

}  // namespace

void FPSCounter::OnCreate() {
    auto& instance = PerApplication<Ref<FPSCounter>>();
    if (instance) {
        Destroy(Owner());
        return;
    }
    instance = this;
    Application::Current().SetTargetFrameRate(TargetFrameRate);
    Owner().SetParent(nullptr);
    KeepAcrossScenes(Owner());
}

void FPSCounter::Update() {
    // Moves a tenth of the way to the newest frame time, so one frame of 0.116 s lifts an average
    // of 0.016 s only to 0.026 s.
    _deltaTime = Lerp(_deltaTime, Time::UnscaledDelta(), Smoothing);
    if (_deltaTime > 0) {
        DrawLabel({{10, 10}, {200, 40}}, fmt::format("FPS: {:.0f}", std::ceil(1 / _deltaTime)));
    }
}

}  // namespace nightlark
