/*
 * Places boxes, faces and blocks, given in a site's own coordinates, on the plan. SetAxes fixes
 * the transform that the Add methods apply, so it comes before them and may be called again for
 * the next wall. Meshes go to the site's piece, and blocks to the list that the whole construction
 * shares.
 */
#include "engine/modelling/internal/site.h"

#include <utility>

#include "engine/modelling/rectangles.h"
#include "engine/modelling/shapes.h"

namespace nightlark {
namespace {

/// The pieces of a sheet overlap by this much, or single pixels would sparkle along their joints.
constexpr float JointOverlap = 0.001f;

}  // namespace

Site::Site(Construction& construction, std::string name)
    : _construction(construction), _piece(construction.pieces.size()) {
    // `_piece` is an index and not a pointer because `pieces` can grow, and move its elements,
    // while the site is in use, as happens under BuildShell's "Walls" site.
    construction.pieces.push_back({std::move(name)});
}

void Site::SetAxes(Vec2 origin, Vec2 along, Vec2 across) {
    _axes = Mat4(Vec4(along.x, 0, along.y, 0), Vec4(WorldUp, 0), Vec4(across.x, 0, across.y, 0),
                 Vec4(origin.x, 0, origin.y, 1));
}

void Site::AddBox(Vec3 min, Vec3 max, const Paint& paint) {
    CurrentMesh().Append(MakeBox(glm::abs(max - min), paint),
                         _axes * Placement((min + max) / 2.0f));
}

void Site::AddBeam(Vec3 from, Vec3 to, Vec2 thickness, const Paint& paint) {
    CurrentMesh().Append(MakeBox({thickness, glm::distance(from, to)}, paint),
                         _axes * Placement((from + to) / 2.0f, LookRotation(to - from)));
}

void Site::AddFace(std::vector<Vec3> corners, Vec3 outward, const Paint& paint,
                   bool continuesSheet) {
    for (Vec3& corner : corners) {
        corner = ToPlan(corner);
    }
    // mat3 drops the origin, which must not shift a direction.
    CurrentMesh().Add(std::move(corners), glm::mat3(_axes) * outward, paint, continuesSheet);
}

void Site::AddWall(const Rect& whole, std::span<const Rect> holes, float z, const Paint& paint) {
    bool continuesSheet = false;
    for (const Rect& piece : Cut(whole, holes)) {
        // The sheet's outer edges and the rims of its holes grow too: a wall that ends 0.002 below
        // a floor still ends 0.001 below it.
        const Vec2 a = piece.min - JointOverlap;
        const Vec2 b = piece.Max() + JointOverlap;
        AddFace({{a.x, a.y, z}, {b.x, a.y, z}, {b.x, b.y, z}, {a.x, b.y, z}}, WorldForward, paint,
                std::exchange(continuesSheet, true));
    }
}

void Site::AddFloor(const Rect& whole, std::span<const Rect> holes, float y, Vec3 outward,
                    const Paint& paint) {
    bool continuesSheet = false;
    for (const Rect& piece : Cut(whole, holes)) {
        const Vec2 a = piece.min - JointOverlap;
        const Vec2 b = piece.Max() + JointOverlap;
        AddFace({{a.x, y, a.y}, {b.x, y, a.y}, {b.x, y, b.y}, {a.x, y, b.y}}, outward, paint,
                std::exchange(continuesSheet, true));
    }
}

void Site::AddBlock(Vec3 min, Vec3 max) {
    // The size is measured along the plan's axes, so the site's axes must be quarter turns of
    // them. Along north, a span of (4, 3, 0.2) becomes (0.2, 3, 4).
    _construction.blocks.push_back(
        {ToPlan((min + max) / 2.0f), glm::abs(ToPlan(max) - ToPlan(min))});
}

void Site::AddSlopingBlock(Vec3 from, Vec3 to, Vec2 thickness) {
    const Quat rotation = LookRotation(ToPlan(to) - ToPlan(from));
    // Moving down by half the thickness, square to the slope, puts the top and not the middle on
    // the two points.
    const Vec3 center = ToPlan((from + to) / 2.0f) - rotation * WorldUp * (thickness.y / 2);
    _construction.blocks.push_back({center, {thickness, glm::distance(from, to)}, rotation});
}

}  // namespace nightlark
