// Paths over the open scene's navigation mesh, and the baking of that mesh.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nightlark {

class Object;

/// Agents keep out of the mesh's keep-out boxes; a scripted walk, as of a hero, goes anywhere.
enum class Walker { Agent, Anyone };

struct NavigationPath {
    /// From the start to the end, both on the mesh. Empty when the start is not near the mesh.
    std::vector<Vec3> corners;
    /// False when the path only leads as near to the goal as one can get.
    bool isComplete = false;

    float Length() const;
};

/// The mesh comes from the build's baked file. When that is missing or was baked from other
/// colliders, as for a level that a test builds, it is baked on first use.
class Navigation {
public:
    static NavigationPath FindPath(Vec3 from, Vec3 to, Walker walker);

    /// The nearest place for anyone to stand, within `reach` on each axis.
    static std::optional<Vec3> NearestPoint(Vec3 point, Vec3 reach);

    /// Writes the mesh of a staged scene to its baked file. False when that was up to date already,
    /// or the scene has nothing to walk on.
    static bool Bake(const std::string& sceneName, const Object& stagedScene);
};

}  // namespace nightlark
