/*
 * Turns a floor plan into the pieces of a house, working through one named `Site` for each room,
 * roof and ground. Surfaces and blocks are laid separately but cut around the same holes, so that
 * an opening in a floor is open in both. Storeys come first, each with its rooms, shell and
 * stairs, then the roofs, then the grounds around the lowest rooms. Pieces that ended up without
 * faces are dropped at the end.
 */
#include "engine/modelling/construction.h"

#include "engine/modelling/internal/site.h"
#include "engine/modelling/rectangles.h"

namespace nightlark {
namespace {

using Storey = FloorPlan::Storey;

/// The ground lies a little under the floors, which keeps lamplight from seeping out on to it.
constexpr float GroundLevel = -0.02f;
constexpr float Eaves = 0.5f;
constexpr float RoofThickness = 0.16f;

/// The holes in the slab whose top is at `level`.
std::vector<Rect> WellsAt(const FloorPlan& plan, float level) {
    std::vector<Rect> wells;
    for (const Storey& storey : plan.storeys) {
        // Wells and stairs belong to the storey they rise from and pierce its top. The floor of
        // the storey above therefore finds its holes in the storey below.
        if (Coincide(storey.Top(), level)) {
            wells.insert(wells.end(), storey.wells.begin(), storey.wells.end());
            for (const FloorPlan::Stairs& stairs : storey.stairs) {
                wells.push_back(stairs.area);
            }
        }
    }
    return wells;
}

void AddSlabBlocks(Site& site, const Rect& area, std::span<const Rect> holes, float bottom,
                   float top) {
    for (const Rect& piece : Cut(area, holes)) {
        // The plan's y is the world's z.
        site.AddBlock({piece.min.x, bottom, piece.min.y}, {piece.Max().x, top, piece.Max().y});
    }
}

void BuildRoom(Construction& construction, const FloorPlan& plan, const Storey& storey,
               const FloorPlan::Room& room) {
    Site site(construction, room.name);
    const std::vector<Rect> below = WellsAt(plan, storey.level);
    const std::vector<Rect> above = WellsAt(plan, storey.Top());
    // The slab hangs below the storey's top. Were `Slab` 0.3 and the storey from 0 to 3, the
    // ceiling would be at 2.7, with floor blocks from -0.3 to 0 and ceiling blocks from 2.7 to
    // 2.85.
    const float ceiling = storey.Top() - FloorPlan::Slab;
    site.AddFloor(room.area, below, storey.level, WorldUp, room.floor);
    site.AddFloor(room.area, above, ceiling, -WorldUp, room.ceiling.value_or(plan.ceilings));
    AddSlabBlocks(site, room.area, below, storey.level - FloorPlan::Slab, storey.level);
    AddSlabBlocks(site, room.area, above, ceiling, ceiling + FloorPlan::Slab / 2);
    BuildInnerWalls(site, plan, storey, room);
}

/// `half` is half the size of the house under it, with x along the ridge.
void BuildHippedRoof(Site& site, const FloorPlan& plan, const FloorPlan::Roof& roof, Vec2 half) {
    half += Eaves;
    const float base = roof.level + RoofThickness;
    // All four slopes have one pitch, so each end of the ridge lies as far in from its end of the
    // roof as from the long sides. With `half` at 5.5 by 3.5 the ridge runs from -2 to 2, and at
    // 45 degrees it rises 3.5 above `base`. This needs x to be the longer side, or the ridge would
    // turn inside out. On a square it shrinks to a point.
    const Vec3 ridge{half.x - half.y, base + half.y * std::tan(glm::radians(roof.pitch)), 0};
    site.AddBox({-half.x, roof.level, -half.y}, {half.x, base, half.y}, plan.trim);
    // Each pass lays one long slope, at `side` along z, and one end slope, at `side` along x.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 end{side * ridge.x, ridge.y, 0};
        site.AddFace({{-half.x, base, side * half.y},
                      {half.x, base, side * half.y},
                      ridge,
                      {-ridge.x, ridge.y, 0}},
                     WorldUp, roof.tiles);
        site.AddFace({{side * half.x, base, -half.y}, {side * half.x, base, half.y}, end}, WorldUp,
                     roof.tiles);
    }
}

void BuildGabledRoof(Site& site, const FloorPlan& plan, const FloorPlan::Roof& roof, Vec2 half) {
    const float slope = std::tan(glm::radians(roof.pitch));
    // Measured from the wall and not from the eaves, so the slope meets the wall's top at
    // `roof.level` and runs on down past it. With `half.y` 3 at 45 degrees the ridge is 3 above
    // that level and the eave 0.5 below it.
    const Vec3 ridge{0, roof.level + half.y * slope, 0};
    const Vec3 reach{half.x + Eaves, 0, 0};
    // Dividing by the cosine turns a distance square to the slope into one straight up. The factor
    // is a little over half the thickness, which keeps the tiles just clear of the beam: at 60
    // degrees the lift is 0.176.
    const Vec3 lift = WorldUp * (RoofThickness * 0.55f / std::cos(glm::radians(roof.pitch)));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eave{0, roof.level - Eaves * slope, side * (half.y + Eaves)};
        site.AddBeam(eave, ridge, {reach.x * 2, RoofThickness}, plan.trim);
        site.AddFace(
            {eave + lift - reach, eave + lift + reach, ridge + lift + reach, ridge + lift - reach},
            WorldUp, roof.tiles);
        const float x = side * half.x;
        // The gable wall stands at the house's own end, so the roof reaches past it by `Eaves`.
        site.AddFace({{x, roof.level, -half.y}, {x, roof.level, half.y}, {x, ridge.y, 0}},
                     {side, 0, 0}, plan.outside);
    }
    // The cap is slightly longer than the roof, so that their end faces do not share a plane and
    // flicker.
    site.AddBeam(ridge + lift - reach * 1.005f, ridge + lift + reach * 1.005f, {0.24f, 0.14f},
                 {.color = roof.tiles.color});
}

void BuildRoof(Construction& construction, const FloorPlan& plan, const FloorPlan::Roof& roof) {
    Site site(construction, "Roof");
    const Vec2 size = roof.area.size;
    const Vec2 along = size.x >= size.y ? Vec2(1, 0) : Vec2(0, 1);
    // From here x runs along the longer side and the origin is the middle of the roof, which both
    // roof builders count on. Taking `along` from (1, 1) leaves the other axis.
    site.SetAxes(roof.area.Center(), along, Vec2(1) - along);
    // An area of 6 by 10 gives 5 by 3, with `HalfWall` added to both.
    const Vec2 half =
        Vec2(std::max(size.x, size.y), std::min(size.x, size.y)) / 2.0f + FloorPlan::HalfWall;
    (roof.isHipped ? BuildHippedRoof : BuildGabledRoof)(site, plan, roof, half);
}

void BuildGrounds(Construction& construction, const FloorPlan& plan) {
    std::vector<Rect> rooms;
    for (const Storey& storey : plan.storeys) {
        for (const FloorPlan::Room& room : storey.rooms) {
            if (Coincide(storey.level, 0)) {
                rooms.push_back(room.area);
            }
        }
    }
    std::vector<Rect> covered = rooms;
    // All grounds lie at one height, so overlaps must be cut away. Going backwards lets a later
    // ground win: a path listed after a lawn is laid whole, and the lawn gets a hole for it.
    for (auto ground = plan.grounds.rbegin(); ground != plan.grounds.rend(); ++ground) {
        Site site(construction, "Ground");
        site.AddFloor(ground->area, covered, GroundLevel, WorldUp, ground->cover);
        covered.push_back(ground->area);
    }
    // Blocks go the other way round: the first ground is usually one slab under all the others.
    Site site(construction, "Earth");
    for (const FloorPlan::Ground& ground : plan.grounds) {
        AddSlabBlocks(site, ground.area, rooms, -FloorPlan::Slab, GroundLevel);
        // From now on the list also holds the ground already filled, so a later ground adds blocks
        // only where it reaches beyond the earlier ones.
        rooms.push_back(ground.area);
    }
}

}  // namespace

Construction Construct(const FloorPlan& plan) {
    Construction construction;
    for (const Storey& storey : plan.storeys) {
        for (const FloorPlan::Room& room : storey.rooms) {
            BuildRoom(construction, plan, storey, room);
        }
        BuildShell(construction, plan, storey);
        BuildStairs(construction, plan, storey);
    }
    for (const FloorPlan::Roof& roof : plan.roofs) {
        BuildRoof(construction, plan, roof);
    }
    BuildGrounds(construction, plan);
    std::erase_if(construction.pieces,
                  [](const auto& piece) { return piece.mesh.Faces().empty(); });
    return construction;
}

}  // namespace nightlark
