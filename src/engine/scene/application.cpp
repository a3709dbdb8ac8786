#include "engine/scene/application.h"

#include "engine/device/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

Application* current = nullptr;

struct SeededRandom {
    Random numbers{CurrentDevice().RandomSeed()};
};

}  // namespace

Application::Application(nightlark::Device& device, const nightlark::Registry& registry,
                         ApplicationSettings settings)
    : _device(device), _registry(registry), _settings(std::move(settings)) {
    current = this;
    try {
        // These come first so that they outlive whatever the modules and the game store.
        Time::Real();
        Content::Current();
        World::Current();
        for (const auto make : registry._modules) {
            _modules.push_back(&make());
        }
    } catch (...) {
        ShutDown();
        throw;
    }
    _lastFrameTime = device.Clock();
}

Application::~Application() {
    ShutDown();
}

Application& Application::Current() {
    return *current;
}

void Application::Start(const std::string& firstScene) {
    for (const auto& hook : _registry._startHooks) {
        hook();
    }
    World::Current().LoadSceneNow(firstScene);
    _lastFrameTime = _device.Clock();
}

void Application::RunFrame() {
    const bool wasSuspended = IsSuspended();
    HandleDeviceEvents();
    const double now = _device.Clock();
    const double elapsed = now - std::exchange(_lastFrameTime, now);
    const int fixedSteps =
        Time::Advance(wasSuspended || IsSuspended() ? 0 : static_cast<float>(elapsed));

    RunModules(&Module::HandleInput);
    if (IsSuspended()) {
        World::Current().RunStartHooks();
        SuspendedFrame.Raise();
    } else {
        Simulate(fixedSteps);
    }
    RunModules(&Module::Arrange);
    if (_device.BeginDrawing()) {
        RunModules(&Module::Draw);
        _device.EndDrawing();
    }
    World::Current().FreeTheDead();
}

void Application::SetCovered(bool covered) {
    SetSuspension(_isCovered, covered);
}

std::size_t Application::NewStorageSlot() {
    static std::size_t count = 0;
    return count++;
}

void Application::Store(std::size_t slot, std::shared_ptr<void> value) {
    _storage.resize(std::max(_storage.size(), slot + 1));
    _storage[slot] = value.get();
    _stored.emplace_back(slot, std::move(value));
}

void Application::ShutDown() {
    World::Current().Clear();
    while (!_stored.empty()) {
        auto [slot, value] = std::move(_stored.back());
        _stored.pop_back();
        value.reset();
        _storage[slot] = nullptr;
    }
    current = nullptr;
}

void Application::HandleDeviceEvents() {
    Input::BeginFrame();
    for (const DeviceEvent& event : _device.BeginFrame(_targetFrameRate)) {
        if (const auto* pointer = std::get_if<PointerChange>(&event)) {
            Input::Apply(*pointer);
        } else if (const auto* key = std::get_if<KeyChange>(&event)) {
            Input::Apply(*key);
        } else if (const auto* pause = std::get_if<PauseChange>(&event)) {
            Input::ReleaseEverything();
            SetSuspension(_isInBackground, pause->isPaused);
        } else if (const auto* focus = std::get_if<FocusChange>(&event)) {
            if (!focus->hasFocus) {
                Input::ReleaseEverything();
            }
            World::Current().NotifyFocus(focus->hasFocus);
        } else if (!std::exchange(_hasQuit, true)) {
            World::Current().NotifyQuit();
        }
    }
}

void Application::SetSuspension(bool& reason, bool value) {
    const bool wasSuspended = IsSuspended();
    reason = value;
    if (IsSuspended() != wasSuspended) {
        World::Current().NotifyPause(IsSuspended());
    }
}

void Application::Simulate(int fixedSteps) {
    World& world = World::Current();
    for (int step = 0; step < fixedSteps; ++step) {
        RunModules(&Module::FixedStep);
    }
    world.AdvanceSceneLoad();
    world.RunStartHooks();
    world.RunUpdates();
    world.ResumeRoutines();
    RunModules(&Module::Animate);
    // What this frame made is started now, or it would be drawn once as its template left it.
    world.RunStartHooks();
    world.RunLateUpdates();
}

void Application::RunModules(void (Module::*hook)()) {
    for (Module* module : _modules) {
        (module->*hook)();
    }
}

Random& GameRandom() {
    return PerApplication<SeededRandom>().numbers;
}

Device& CurrentDevice() {
    return Application::Current().Device();
}

}  // namespace nightlark
