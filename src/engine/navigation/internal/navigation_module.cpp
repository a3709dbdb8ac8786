/*
 * Supplies the open scene's mesh and advances the agents. The bytes come from the baked file when
 * its key matches the scene's colliders, and otherwise from a bake that is kept only in memory.
 */
#include "engine/navigation/internal/navigation_module.h"

#include "engine/base/files.h"
#include "engine/navigation/internal/mesh_baker.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

std::string MeshOfOpenScene() {
    const std::vector<Object*> roots = World::Current().Roots();
    const NavigationGround ground = GatherGround(roots);
    const std::string key = BakeKey(ground);
    const std::optional<std::string> file = ReadFile(NavigationModule::FileOf(ActiveSceneName()));
    if (file && file->starts_with(key)) {
        return file->substr(key.size());
    }
    Log::Info("[Navigation] Scene \"{}\" has no baked mesh that fits; baking one.",
              ActiveSceneName());
    return BakeMesh(ground);
}

}  // namespace

NavigationModule& NavigationModule::Current() {
    return PerApplication<NavigationModule>();
}

std::string NavigationModule::FileOf(const std::string& sceneName) {
    return Content::BakedFile(sceneName + ".navigation");
}

const std::shared_ptr<NavigationMesh>& NavigationModule::Mesh() {
    // This tests the optional, not the pointer inside it. A null mesh is remembered too, so a
    // scene without ground is not gathered and baked again on each call until the next scene
    // opens.
    if (!_mesh) {
        _mesh = NavigationMesh::Load(MeshOfOpenScene());
    }
    return *_mesh;
}

void NavigationModule::Animate() {
    for (NavigationAgent* agent : agents) {
        agent->Advance(Time::Delta());
    }
}

}  // namespace nightlark
