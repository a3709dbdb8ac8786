/*
 * Collects static colliders and keep-out boxes, and bakes them with Recast into a single block of
 * Detour data. GatherGround supplies the input for both BakeKey, which tells whether an earlier
 * bake still fits, and BakeMesh, which does the work. The stages run in a fixed order, from voxels
 * through regions, contours and polygons to serialized bytes, as they build on one another's
 * output. A Recast or Detour step that reports failure ends the bake with a ContentError.
 */
#include "engine/navigation/internal/mesh_baker.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/hasher.h"
#include "engine/modelling/bounds.h"
#include "engine/navigation/navigation_keep_out.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"

namespace nightlark {
namespace {

// The number is part of BakeKey, so raising it makes files from earlier bakes stop matching.
constexpr int BakerVersion = 2;  // raise it with any change below

// In metres. The cells are fine enough to keep a doorway of 0.9 m open.
constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.05f;
constexpr float WalkerRadius = 0.3f;
constexpr float WalkerHeight = 1.8f;
constexpr float WalkerStep = 0.25f;
constexpr float Reach = 60;          // from the origin; ground beyond it is only scenery
constexpr float SteepestSlope = 48;  // degrees
constexpr int SmallestIsland = 100;  // cells
constexpr int CornersPerPolygon = 6;
// It must differ from both RC_NULL_AREA and RC_WALKABLE_AREA, or Serialize could not tell
// keep-outs from open ground.
constexpr unsigned char KeepOutArea = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounds to the nearest cell, because a float quotient may land just under a whole number: 1.8 /
// 0.05 has to give 36, and truncating could give 35.
int Cells(float length, float cell) {
    return static_cast<int>(std::lround(length / cell));
}

// Turns the false that Recast and Detour return into an exception. The Owned handles release
// earlier stages while it unwinds.
void Ensure(bool succeeded) {
    if (!succeeded) {
        throw ContentError("the level is too large for a navigation mesh");
    }
}

bool ShapesGround(const Collider& collider, LayerMask layers) {
    const Object& owner = collider.Owner();
    return collider.IsEnabled() && !collider.IsTrigger() && owner.IsStatic() &&
           layers.Contains(owner.Layer());
}

// Needs at least one triangle, since it takes the address of the first corner; BakeMesh returns
// early for empty ground.
Owned<rcHeightfield> Rasterize(rcContext& context, const std::vector<Vec3>& triangles) {
    Bounds bounds;
    std::vector<unsigned char> areas;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        // The y share of this normal is the cosine of the slope. A slope of 45 degrees gives
        // 0.707, above cos(48) = 0.669, and is walkable; 50 degrees gives 0.643 and is not.
        // Comparing against the length instead of dividing by it lets a triangle without area fail
        // the test (0 > 0) rather than produce NaN.
        const Vec3 across =
            glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]);
        // Either winding counts: an underside has no headroom, or lies inside its own solid.
        const bool isFlat =
            std::abs(across.y) > glm::length(across) * std::cos(glm::radians(SteepestSlope));
        areas.push_back(isFlat ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    for (const Vec3& corner : triangles) {
        // Only the bounds are clamped. A triangle reaching out to 80 m stays in the list, and
        // rasterizing clips it to the field.
        bounds.Include(glm::clamp(corner, -Reach, Reach));
    }
    // Cell borders then fall beside round measures, not on them, where rounding would decide.
    const Vec3 min =
        glm::floor(bounds.min) - Vec3(CellSize * 0.5f, CellHeight * 0.8f, CellSize * 0.5f);
    const Vec3 max = bounds.max + WorldUp;

    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    // The extra cell covers what rounding to the nearest cell may cut off at the far side.
    Ensure(rcCreateHeightfield(&context, *field, Cells(max.x - min.x, CellSize) + 1,
                               Cells(max.z - min.z, CellSize) + 1, glm::value_ptr(min),
                               glm::value_ptr(max), CellSize, CellHeight));
    const int step = Cells(WalkerStep, CellHeight);
    const int height = Cells(WalkerHeight, CellHeight);
    // The corners are read as bare floats, three to a corner, and there is one area per triangle,
    // so the size of areas is the triangle count.
    Ensure(rcRasterizeTriangles(&context, glm::value_ptr(triangles.front()), areas.data(),
                                static_cast<int>(areas.size()), *field, step));
    // The order matters: this filter makes low obstacles walkable where one can step onto them,
    // and the next takes back whatever has less than 36 cells of room above it.
    rcFilterLowHangingWalkableObstacles(&context, step, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);
    return field;
}

Owned<rcCompactHeightfield> FindRegions(rcContext& context, rcHeightfield& field,
                                        const std::vector<KeepOutBox>& keepOuts) {
    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Ensure(rcBuildCompactHeightfield(&context, Cells(WalkerHeight, CellHeight),
                                     Cells(WalkerStep, CellHeight), field, *open));
    // Paths are found for a point, so walkable ground is pulled back from walls by the walker's
    // radius, three cells. A doorway of 0.9 m keeps a strip of about 0.3 m.
    Ensure(rcErodeWalkableArea(&context, Cells(WalkerRadius, CellSize), *open));
    // Regions never span two areas, so a keep-out's edge becomes the edge of polygons.
    for (const KeepOutBox& box : keepOuts) {
        // Only x and z of the corners outline the area; the height range runs from the first
        // corner to the top. Cells that are already unwalkable stay so.
        rcMarkConvexPolyArea(&context, glm::value_ptr(box.floor.front()), 4, box.floor.front().y,
                             box.top, KeepOutArea, *open);
    }
    // rcBuildRegions grows its regions from this distance field, so it has to be built first.
    Ensure(rcBuildDistanceField(&context, *open));
    // Isolated regions under 100 cells, one square metre, are dropped; those under 400 are merged
    // into a neighbour where possible.
    Ensure(rcBuildRegions(&context, *open, 0, SmallestIsland, SmallestIsland * 4));
    return open;
}

std::string Serialize(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    for (int i = 0; i < polygons.npolys; ++i) {
        // Query filters test flags, not areas, and a polygon whose flags stay 0 passes no filter.
        polygons.flags[i] = polygons.areas[i] == KeepOutArea ? ClosedToAgents : OpenToAgents;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // These three are in metres, unlike the cell counts that the Recast stages take.
    params.walkableHeight = WalkerHeight;
    params.walkableRadius = WalkerRadius;
    params.walkableClimb = WalkerStep;
    params.cs = CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Ensure(dtCreateNavMeshData(&params, &data, &size));
    std::string bytes(data, data + size);
    // Detour allocated the block, so dtFree has to release it, after the bytes are copied.
    dtFree(data);
    return bytes;
}

}  // namespace

NavigationGround GatherGround(std::span<const Object* const> roots) {
    const LayerMask layers = PhysicsSettings::Current().navigationMask;
    NavigationGround ground;
    for (const Object* root : roots) {
        for (const Collider* collider : root->FindAllInChildren<Collider>()) {
            if (ShapesGround(*collider, layers)) {
                const std::vector<Vec3> own = collider->WorldTriangles();
                ground.triangles.insert(ground.triangles.end(), own.begin(), own.end());
            }
        }
        for (const NavigationKeepOut* keepOut : root->FindAllInChildren<NavigationKeepOut>()) {
            if (keepOut->IsEnabled()) {
                const std::array<Vec3, 4> floor = keepOut->Floor();
                ground.keepOuts.push_back({floor, floor.front().y + keepOut->Height()});
            }
        }
    }
    return ground;
}

// The text ends right before the mesh bytes, so a reader can check a file with starts_with and
// strip the key by its length.
std::string BakeKey(const NavigationGround& ground) {
    Hasher hasher;
    for (const Vec3& corner : ground.triangles) {
        hasher.Add(corner);
    }
    for (const KeepOutBox& box : ground.keepOuts) {
        for (const Vec3& corner : box.floor) {
            hasher.Add(corner);
        }
        hasher.Add(box.top);
    }
    return fmt::format("navigation {} {:016x}\n", BakerVersion, hasher.Value());
}

std::string BakeMesh(const NavigationGround& ground) {
    if (ground.triangles.empty()) {
        return {};
    }
    rcContext context(false);
    // The heightfield is a temporary that lives until the end of this statement, so it is freed
    // before the later stages allocate. The compact field has to last until the detail mesh has
    // sampled it.
    const Owned<rcCompactHeightfield> open =
        FindRegions(context, *Rasterize(context, ground.triangles), ground.keepOuts);

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Outlines may stray 0.9 cells from the region's edge, and border edges longer than 6 m, 60
    // cells, are split.
    Ensure(rcBuildContours(&context, *open, 0.9f, Cells(6, CellSize), *contours));
    // Ground can exist and still leave nothing to stand on, for example when it is all too steep
    // or too narrow.
    if (contours->nconts == 0) {
        return {};
    }
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Ensure(rcBuildPolyMesh(&context, *contours, CornersPerPolygon, *polygons));
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Heights are sampled every 0.5 m, and the surface may stray about 0.1 m from them.
    Ensure(rcBuildPolyMeshDetail(&context, *polygons, *open, 0.5f, 0.1f, *detail));
    return Serialize(*polygons, *detail);
}

}  // namespace nightlark
