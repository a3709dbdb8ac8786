#include "bake.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "workbench.h"

namespace nightlark::playtest {

void Bake(const Options& options) {
    const Workbench workbench(options);
    for (const std::string& name : SceneNames()) {
        Object& scene = World::Current().Stage(Scene::Named(name).Root());

        Destroy(scene);
    }
}

}  // namespace nightlark::playtest
