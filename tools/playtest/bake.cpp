/*
 * Stages the scenes one at a time, bakes spawners, navigation and looks from each, and destroys it
 * before the next.
 */
#include "bake.h"

#include <filesystem>

#include "engine/navigation/navigation.h"
#include "engine/render/light_baker.h"
#include "engine/render/pictures.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "look.h"
#include "spawner_baker.h"

namespace nightlark::playtest {

void Bake(const Options& options) {
    Workbench workbench(options);
    for (const std::string& name : SceneNames()) {
        Object& scene = World::Current().Stage(Scene::Named(name).Root());
        BakeSpawners(scene, name);
        Navigation::Bake(name, scene);

        BakeLooks(workbench, scene, name);
        Destroy(scene);
    }
}

void BakeLooks(Workbench& workbench, Object& scene, const std::string& name) {
    const auto* environment = scene.FindInChildren<Environment>();
    const std::string file = ScenePictureFile(name);
    // The light is baked first, and a true result forces a new picture; otherwise one is taken
    // only if the file is missing. Without an Environment neither happens.
    if (environment && (BakeLight(scene, name) || !std::filesystem::exists(file))) {
        workbench.Device().screenSize = {768, 432};
        WritePicture(Photograph(workbench, scene, name, environment->picture), file);
    }
}

}  // namespace nightlark::playtest
