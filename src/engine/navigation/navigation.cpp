/*
 * Answers path and nearest-point queries on the open scene's mesh, and writes baked files for
 * staged scenes. Queries share the mesh that NavigationModule holds, so the first one may have to
 * load or bake it.
 */
#include "engine/navigation/navigation.h"

#include <array>

#include "engine/base/files.h"
#include "engine/navigation/internal/corridor.h"
#include "engine/navigation/internal/mesh_baker.h"
#include "engine/navigation/internal/navigation_module.h"

namespace nightlark {

float NavigationPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

NavigationPath Navigation::FindPath(Vec3 from, Vec3 to, Walker walker) {
    const std::shared_ptr<NavigationMesh>& mesh = NavigationModule::Current().Mesh();
    const std::optional<MeshPoint> start =
        mesh ? mesh->Nearest(from, Vec3(1.5f), walker) : std::nullopt;
    if (!start) {
        return {};
    }
    Corridor corridor(mesh, *start, walker);
    // HeadFor has to run before the corners are read below; its result becomes isComplete.
    NavigationPath path{{start->position}, corridor.HeadFor(to)};
    path.corners.insert(path.corners.end(), corridor.Corners().begin(), corridor.Corners().end());
    return path;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, Vec3 reach) {
    const std::shared_ptr<NavigationMesh>& mesh = NavigationModule::Current().Mesh();
    const std::optional<MeshPoint> nearest =
        mesh ? mesh->Nearest(point, reach, Walker::Anyone) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

bool Navigation::Bake(const std::string& sceneName, const Object& stagedScene) {
    const NavigationGround ground = GatherGround(std::array{&stagedScene});
    const std::string key = BakeKey(ground);
    const std::string file = NavigationModule::FileOf(sceneName);
    // A missing file reads as empty text, which cannot start with the key, so it gets baked.
    if (ground.triangles.empty() || ReadFile(file).value_or("").starts_with(key)) {
        return false;
    }
    // The key goes first, as MeshOfOpenScene expects. A bake without walkable ground still writes
    // its key, so the next call finds the file up to date.
    if (const std::error_code error = ReplaceFile(file, key + BakeMesh(ground))) {
        throw std::system_error(error, file);
    }
    return true;
}

}  // namespace nightlark
