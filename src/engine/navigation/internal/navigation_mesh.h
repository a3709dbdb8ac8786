// A baked mesh, ready to be searched.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/navigation/navigation.h"

namespace nightlark {

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

class NavigationMesh {
public:
    /// Null for data that holds no mesh.
    static std::unique_ptr<NavigationMesh> Load(std::string data);

    dtNavMeshQuery& Query() { return _query; }
    const dtQueryFilter* Filter(Walker walker) const;

    std::optional<MeshPoint> Nearest(Vec3 point, Vec3 reach, Walker walker) const;
    /// The place meant by a point: on its own floor if that is near, else wherever is nearest.
    std::optional<MeshPoint> Locate(Vec3 point, Walker walker) const;

private:
    std::string _data;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _agentFilter;
    dtQueryFilter _anyoneFilter;
};

}  // namespace nightlark
