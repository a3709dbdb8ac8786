// The tools that the builders of walls, stairs and roofs share.
#pragma once

#include <span>
#include <string>

#include "engine/modelling/construction.h"

namespace nightlark {

/// Coordinates for building one thing: x along it, y up, z across it.
class Site {
public:
    /// Starts a new piece.
    Site(Construction& construction, std::string name);

    /// The origin is seen from above; `along` and `across` are level and square to one another.
    void SetAxes(Vec2 origin, Vec2 along, Vec2 across);

    void AddBox(Vec3 min, Vec3 max, const Paint& paint);
    /// A box from one point to another. `thickness` is its width and its height.
    void AddBeam(Vec3 from, Vec3 to, Vec2 thickness, const Paint& paint);
    void AddFace(std::vector<Vec3> corners, Vec3 outward, const Paint& paint,
                 bool continuesSheet = false);
    /// An upright sheet at `z` that looks along +z.
    void AddWall(const Rect& whole, std::span<const Rect> holes, float z, const Paint& paint);
    /// A level sheet at `y` that looks along `outward`, which is up or down.
    void AddFloor(const Rect& whole, std::span<const Rect> holes, float y, Vec3 outward,
                  const Paint& paint);

    void AddBlock(Vec3 min, Vec3 max);
    /// A block whose top runs from one point to another.
    void AddSlopingBlock(Vec3 from, Vec3 to, Vec2 thickness);

private:
    Vec3 ToPlan(Vec3 point) const { return Vec3(_axes * Vec4(point, 1)); }
    Mesh& CurrentMesh() const { return _construction.pieces[_piece].mesh; }

    Construction& _construction;
    std::size_t _piece;
    Mat4 _axes;
};

/// A room's four walls from the inside, with their skirting.
void BuildInnerWalls(Site& site, const FloorPlan& plan, const FloorPlan::Storey& storey,
                     const FloorPlan::Room& room);
/// A storey's facades, the frames of its openings, and the blocks of all its walls.
void BuildShell(Construction& construction, const FloorPlan& plan, const FloorPlan::Storey& storey);
/// A storey's stairs, and the lining and railings of the holes in its ceiling.
void BuildStairs(Construction& construction, const FloorPlan& plan,
                 const FloorPlan::Storey& storey);

}  // namespace nightlark
