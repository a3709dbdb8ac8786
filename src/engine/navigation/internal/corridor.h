// A place on the mesh, and the polygons that lead from it to a goal.
#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <memory>
#include <vector>

#include "engine/navigation/internal/navigation_mesh.h"

namespace nightlark {

class Corridor {
public:
    Corridor(std::shared_ptr<NavigationMesh> mesh, const MeshPoint& start, Walker walker);

    bool IsOn(const std::shared_ptr<NavigationMesh>& mesh) const { return _mesh == mesh; }
    Vec3 Position() const;
    /// What is left of the way, without the position itself.
    const std::vector<Vec3>& Corners() const { return _corners; }
    float RemainingDistance() const;

    /// False when the way only leads as near to the goal as one can get.
    bool HeadFor(Vec3 goal);
    /// Slides along the mesh's borders.
    void Move(Vec3 motion);

private:
    void FindCorners();

    std::shared_ptr<NavigationMesh> _mesh;
    Walker _walker;
    dtPathCorridor _polygons;
    std::vector<Vec3> _corners;
};

}  // namespace nightlark
