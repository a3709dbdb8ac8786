// One run of a program: its device, its world, its modules and the frame loop that drives them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random.h"

namespace nightlark {

class Device;
class Module;
class Registry;

struct ApplicationSettings {
    std::string identifier;
    std::string version;   // four numbers, as in "1.0.0.0"
    std::string platform;  // the system it was built for: "Linux", "Android" or "iOS"
    std::string contentFolder;
    std::string bakedFolder;
    bool hasDebugTools = false;
};

/// One exists at a time. It stores everything that would otherwise be static, so making a second
/// one after the first is gone is a true restart.
class Application {
public:
    /// Raised in place of the frame's game phases while the application is suspended.
    Event<> SuspendedFrame;

    /// The device and the registry outlive the application.
    Application(nightlark::Device& device, const nightlark::Registry& registry,
                ApplicationSettings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Destroys the world and then the stored state, newest first. It does not call the quit hooks.
    ~Application();

    static Application& Current();

    /// Runs the before-first-scene hooks, then opens the scene.
    void Start(const std::string& firstScene);
    /// Input; fixed steps; start hooks; updates; routines; agents, animators and tweens; late
    /// updates; layout; drawing; freeing.
    void RunFrame();
    /// True once the device has asked to quit and the quit hooks have run.
    bool HasQuit() const { return _hasQuit; }

    /// Suspends the game behind something that fills the screen, just as leaving the application
    /// does: pause hooks run, no time enters a step, and a frame is only input, start hooks,
    /// `SuspendedFrame`, layout and drawing.
    void SetCovered(bool covered);
    bool IsSuspended() const { return _isCovered || _isInBackground; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    nightlark::Device& Device() const { return _device; }
    const nightlark::Registry& Registry() const { return _registry; }
    const ApplicationSettings& Settings() const { return _settings; }
    const std::vector<Module*>& Modules() const { return _modules; }

    /// See `PerApplication`.
    template <class T>
    T& Stored() {
        static const std::size_t Slot = NewStorageSlot();
        if (Slot >= _storage.size() || !_storage[Slot]) {
            Store(Slot, std::make_shared<T>());
        }
        return *static_cast<T*>(_storage[Slot]);
    }

private:
    static std::size_t NewStorageSlot();
    void Store(std::size_t slot, std::shared_ptr<void> value);
    void ShutDown();
    void HandleDeviceEvents();
    void SetSuspension(bool& reason, bool value);
    void Simulate(int fixedSteps);
    void RunModules(void (Module::*hook)());

    nightlark::Device& _device;
    const nightlark::Registry& _registry;
    ApplicationSettings _settings;
    std::vector<void*> _storage;                                         // by slot
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _stored;  // oldest first
    std::vector<Module*> _modules;
    double _lastFrameTime = 0;
    int _targetFrameRate = 60;
    bool _isCovered = false;
    bool _isInBackground = false;
    bool _hasQuit = false;
};

/// The running application's one `T`, made on first use. This is where statics live.
template <class T>
T& PerApplication() {
    return Application::Current().Stored<T>();
}

/// The random numbers of the game, seeded by the device.
Random& GameRandom();

}  // namespace nightlark
