/*
 * Sets up a virtual device from the options and builds an application on it, which Renew can
 * replace while the device stays.
 */
#include "workbench.h"

#include "engine/scene/template.h"

namespace nightlark::playtest {

Workbench::Workbench(const Options& options)
    : _settings(options.settings),
      _device(options.dataFolder.empty() ? _scratch.Path() : options.dataFolder) {
    _device.seed = options.seed;
    _device.screenSize = options.screenSize;
    _device.frameTime = options.frameStep;
    Renew();
}

void Workbench::Renew() {
    // The old application has to be gone before the new one is built, as both use the same device.
    _application.reset();
    _application = std::make_unique<Application>(_device, _registry, _settings);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names = Content::Current().List(Scene::Folder);
    for (std::string& name : names) {
        // The 1 is for the separator after the folder's name.
        name.erase(0, Scene::Folder.size() + 1);
    }
    return names;
}

}  // namespace nightlark::playtest
