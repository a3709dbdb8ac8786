// An application on a virtual device in which the game has not been started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/temporary_folder.h"
#include "engine/device/virtual_device.h"
#include "options.h"

namespace nightlark::playtest {

class Workbench {
public:
    explicit Workbench(const Options& options);

    VirtualDevice& Device() { return _device; }
    Application& App() { return *_application; }
    /// Drops the application without warning and makes a new one on the same device and files.
    void Renew();

private:
    ApplicationSettings _settings;
    TemporaryFolder _scratch;
    Registry _registry = GameRegistry();
    VirtualDevice _device;
    std::unique_ptr<Application> _application;
};

std::vector<std::string> SceneNames();

}  // namespace nightlark::playtest
