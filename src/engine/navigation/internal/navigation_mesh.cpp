/*
 * Opens baked bytes as a Detour mesh and finds the mesh point nearest to a position. Load prepares
 * the query and a filter for each kind of walker; Locate then asks Nearest twice, first close by
 * and then far out.
 */
#include "engine/navigation/internal/navigation_mesh.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/internal/mesh_baker.h"

namespace nightlark {
namespace {

constexpr int MostSearchNodes = 4096;

}  // namespace

std::unique_ptr<NavigationMesh> NavigationMesh::Load(std::string data) {
    // The empty string that BakeMesh returns for unwalkable ground ends here as null.
    if (data.size() < sizeof(dtMeshHeader)) {
        return nullptr;
    }
    auto mesh = std::make_unique<NavigationMesh>();
    mesh->_data = std::move(data);
    // Detour works on these bytes in place, and the flags of 0 leave them in our ownership, so
    // _data must stay untouched while the mesh lives.
    auto* bytes = reinterpret_cast<unsigned char*>(mesh->_data.data());
    if (dtStatusFailed(mesh->_mesh.init(bytes, static_cast<int>(mesh->_data.size()), 0)) ||
        dtStatusFailed(mesh->_query.init(&mesh->_mesh, MostSearchNodes))) {
        return nullptr;
    }
    mesh->_agentFilter.setIncludeFlags(OpenToAgents);
    mesh->_anyoneFilter.setIncludeFlags(OpenToAgents | ClosedToAgents);
    return mesh;
}

const dtQueryFilter* NavigationMesh::Filter(Walker walker) const {
    return walker == Walker::Agent ? &_agentFilter : &_anyoneFilter;
}

std::optional<MeshPoint> NavigationMesh::Nearest(Vec3 point, Vec3 reach, Walker walker) const {
    MeshPoint nearest;
    // It reports success also when it finds nothing, and takes any polygon whose bounds are in
    // reach.
    _query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(reach), Filter(walker),
                           &nearest.polygon, glm::value_ptr(nearest.position));
    if (nearest.polygon == 0 ||
        glm::any(glm::greaterThan(glm::abs(nearest.position - point), reach))) {
        return std::nullopt;
    }
    return nearest;
}

std::optional<MeshPoint> NavigationMesh::Locate(Vec3 point, Walker walker) const {
    // The low vertical reach keeps a point on its own storey.
    const std::optional<MeshPoint> near = Nearest(point, {1.5f, 1.2f, 1.5f}, walker);
    return near ? near : Nearest(point, Vec3(200), walker);
}

}  // namespace nightlark
