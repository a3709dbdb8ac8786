/*
 * Runs a scene load as a routine that updates the load bar each frame and calls back at the end.
 */
#include "core/flow/scene_loader.h"

#include "engine/scene/world.h"

namespace nightlark {
namespace {

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle after the first wait.
Routine LoadScene(std::string name, Ref<Image> loadBar, std::function<void()> onLoaded) {
    if (ActiveSceneName() != name) {
        const std::shared_ptr<const SceneLoad> load = World::Current().LoadScene(name);
        while (!load->isDone) {
            if (loadBar) {
                loadBar->SetFillAmount(load->progress);
            }
            co_await NextFrame{};
        }
    }
    if (onLoaded) {
        onLoaded();
    }
}

}  // namespace

void SceneLoader::Load(std::string name, Image* loadBar, std::function<void()> onLoaded) {
    _routineRunner.StartRoutine(LoadScene(std::move(name), loadBar, std::move(onLoaded)));
}

}  // namespace nightlark
