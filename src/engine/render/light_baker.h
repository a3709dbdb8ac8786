// Bakes a scene's static geometry and its light into the build folder.
#pragma once

#include <string>

namespace nightlark {

class Object;

/// `scene` is a staged tree. False when there was nothing to do: the scene has no `Environment`, or
/// what was baked last time still holds.
bool BakeLight(const Object& scene, const std::string& sceneName);

}  // namespace nightlark
