#include "engine/navigation/internal/corridor.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace nightlark {
namespace {

constexpr int MostPolygons = 512;
constexpr int MostCorners = 96;

}  // namespace

Corridor::Corridor(std::shared_ptr<NavigationMesh> mesh, const MeshPoint& start, Walker walker)
    : _mesh(std::move(mesh)), _walker(walker) {
    _polygons.init(MostPolygons);
    _polygons.reset(start.polygon, glm::value_ptr(start.position));
}

Vec3 Corridor::Position() const {
    return glm::make_vec3(_polygons.getPos());
}

float Corridor::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Position();
    for (const Vec3& corner : _corners) {
        distance += FlatDistance(corner, from);
        from = corner;
    }
    return distance;
}

bool Corridor::HeadFor(Vec3 goal) {
    const MeshPoint here{_polygons.getFirstPoly(), Position()};
    const std::optional<MeshPoint> located = _mesh->Locate(goal, _walker);
    MeshPoint end = located.value_or(here);

    std::array<dtPolyRef, MostPolygons - 1> path{here.polygon};
    int count = 0;
    _mesh->Query().findPath(here.polygon, end.polygon, _polygons.getPos(),
                            glm::value_ptr(end.position), _mesh->Filter(_walker), path.data(),
                            &count, path.size());
    count = std::max(count, 1);

    // It reports success for a partial path too.
    const bool arrives = path.at(count - 1) == end.polygon;
    if (!arrives) {
        _mesh->Query().closestPointOnPoly(path.at(count - 1), glm::value_ptr(goal),
                                          glm::value_ptr(end.position), nullptr);
    }
    _polygons.setCorridor(glm::value_ptr(end.position), path.data(), count);
    FindCorners();
    return arrives && located && glm::distance(end.position, goal) < 1.5f;
}

void Corridor::Move(Vec3 motion) {
    const Vec3 goal = Position() + motion;
    _polygons.movePosition(glm::value_ptr(goal), &_mesh->Query(), _mesh->Filter(_walker));
    FindCorners();
}

void Corridor::FindCorners() {
    std::array<float, MostCorners * 3> corners;
    std::array<unsigned char, MostCorners> flags;
    std::array<dtPolyRef, MostCorners> polygons;
    const int count = _polygons.findCorners(corners.data(), flags.data(), polygons.data(),
                                            MostCorners, &_mesh->Query(), _mesh->Filter(_walker));
    _corners.clear();
    for (int i = 0; i < count; ++i) {
        _corners.push_back(glm::make_vec3(&corners.at(i * 3)));
    }
}

}  // namespace nightlark
