/*
 * Builds a storey's walls from its rooms and openings. BuildInnerWalls goes round one room and
 * adds to the piece its caller has started, while BuildShell gathers the edges of all rooms into
 * lines, so that a wall between two rooms is blocked once, and then adds facades and frames. Both
 * work in the coordinates of a Line: x along the wall, y up, and z outwards from the wall's
 * middle, so that a face lies at Half. HolesIn supplies what Cut takes out of sheets, mouldings
 * and blocks.
 */
#include <algorithm>
#include <map>

#include "engine/modelling/internal/site.h"
#include "engine/modelling/rectangles.h"

namespace nightlark {
namespace {

using Storey = FloorPlan::Storey;

constexpr float Half = FloorPlan::HalfWall;
constexpr float PanellingHeight = 0.95f;
constexpr float FrameWidth = 0.09f;
/// How far a face runs on into the wall that it meets, so that no crack opens between them.
constexpr float Tuck = 0.005f;
const Paint Glass{.color = {0.55f, 0.7f, 1.0f, 0.1f}, .glows = true};

/// A line on the plan along which walls stand.
struct Line {
    int axis = 0;  // the one it runs along: 0 is x, 1 is z
    float offset = 0;

    // The point `along` the line and `across` it, on the plan: for axis 1 and offset 4, At(2, 0.1)
    // is x 4.1, z 2.
    Vec2 At(float along, float across = 0) const {
        return axis == 0 ? Vec2(along, offset + across) : Vec2(offset + across, along);
    }
    /// Makes the site's x run along the line and its z point to one side, +1 or -1.
    void Align(Site& site, float side) const {
        // The differences cancel the offset and leave unit directions. At(0) as the origin makes
        // the site's x equal to the plan's own coordinate, so rooms and holes need no conversion.
        site.SetAxes(At(0), At(1) - At(0), At(0, side) - At(0));
    }
    // The comparison is exact, so offsets that should share a map entry must be rounded first, as
    // BuildShell does.
    bool operator<(const Line& other) const {
        return std::pair(axis, offset) < std::pair(other.axis, other.offset);
    }
};

struct Stretch {
    float from = 0;
    float to = 0;
};

// Joins stretches that overlap or touch: 0 to 4, 3 to 5 and 7 to 9 become 0 to 5 and 7 to 9.
// Sorting by start means that only the last merged one can meet the next.
std::vector<Stretch> Merged(std::vector<Stretch> stretches) {
    std::ranges::sort(stretches, {}, &Stretch::from);
    std::vector<Stretch> merged;
    for (const Stretch& stretch : stretches) {
        if (!merged.empty() && stretch.from <= merged.back().to + 0.001f) {
            // The next stretch may lie wholly inside the last: after 0 to 6, 1 to 3 must not pull
            // the end back.
            merged.back().to = std::max(merged.back().to, stretch.to);
        } else {
            merged.push_back(stretch);
        }
    }
    return merged;
}

Line LineOf(const FloorPlan::Opening& opening) {
    return opening.runsEast ? Line{0, opening.center.y} : Line{1, opening.center.x};
}

/// The clear space of an opening, along its wall and up.
Rect HoleOf(const FloorPlan::Opening& opening, const Storey& storey) {
    // A window of width 1.3 and height 1.35 centred at 3, with its sill at 1 in a storey at level
    // 3.2, spans 2.35 to 3.65 along and 4.2 to 5.55 up.
    return {{opening.center[LineOf(opening).axis] - opening.width / 2, storey.level + opening.sill},
            {opening.width, opening.height}};
}

// Sheets and mouldings are cut for every opening, but blocks only for doors and arches, so a
// window stays solid to walk against.
enum class Holes { ToSeeThrough, ToWalkThrough };

std::vector<Rect> HolesIn(const Line& line, const Storey& storey, Holes kind) {
    std::vector<Rect> holes;
    for (const FloorPlan::Opening& opening : storey.openings) {
        // An opening's offset comes unrounded from content, hence Coincide and not ==. Everything
        // built on this line gets the same hole, whichever side it faces.
        if (LineOf(opening).axis != line.axis || !Coincide(LineOf(opening).offset, line.offset)) {
            continue;
        }
        if (kind == Holes::ToSeeThrough) {
            // The wall's edge hides in the frame.
            holes.push_back(Grown(HoleOf(opening, storey), 0.02f));
        } else if (!opening.isWindow) {
            holes.push_back(HoleOf(opening, storey));
        }
    }
    return holes;
}

/// A strip along a wall's face that stops at openings.
void AddMoulding(Site& site, const Rect& strip, std::span<const Rect> holes, float depth,
                 const Paint& paint) {
    for (const Rect& piece : Cut(strip, holes)) {
        // The back lies a little inside the wall, so that no gap shows behind the strip.
        site.AddBox({piece.min, Half - Tuck}, {piece.Max(), Half + depth}, paint);
    }
}

void BuildInnerWall(Site& site, const FloorPlan& plan, const Storey& storey,
                    const FloorPlan::Room& room, const Line& line) {
    const std::vector<Rect> holes = HolesIn(line, storey, Holes::ToSeeThrough);
    // Heights count from the storey's floor. In a room from 0 to 4 the band runs from 0.095 to
    // 3.905, just into the faces of the adjoining walls at 0.1 and 3.9.
    const auto band = [&](float bottom, float top) {
        return RectBetween({room.area.min[line.axis] + Half - Tuck, storey.level + bottom},
                           {room.area.Max()[line.axis] - Half + Tuck, storey.level + top});
    };
    // Without panelling the upper sheet starts at the floor and is the only one.
    const float split = room.panelling ? PanellingHeight : 0;
    // It stops short of the floor above, through which it would show as a dotted line.
    site.AddWall(band(split, storey.height - 0.002f), holes, Half, room.walls);
    if (room.panelling) {
        site.AddWall(band(0, split), holes, Half, *room.panelling);
        AddMoulding(site, band(split - 0.03f, split + 0.03f), holes, 0.02f, plan.trim);
    }
    // With a height of 3.2 the ceiling is at 3.0, and its moulding runs from 2.9 to 3.005,
    // slightly into it.
    const float ceiling = storey.height - FloorPlan::Slab;
    AddMoulding(site, band(0, 0.14f), holes, 0.02f, plan.trim);
    AddMoulding(site, band(ceiling - 0.1f, ceiling + Tuck), holes, 0.04f, plan.trim);
}

void BuildGlazing(Site& site, const Rect& hole, const Paint& trim) {
    const Vec2 min = hole.min;
    const Vec2 max = hole.Max();
    // A width of 1.3 gives two panes and one upright between them; a width of 2 gives three panes
    // and two uprights. Narrow windows still get two panes.
    const int panes = std::max(2, static_cast<int>(std::lround(hole.size.x / 0.65f)));
    for (int i = 1; i < panes; ++i) {
        const float x = min.x + hole.size.x * i / panes;
        site.AddBox({x - 0.025f, min.y, -0.025f}, {x + 0.025f, max.y, 0.025f}, trim);
    }
    const float bar = min.y + hole.size.y * 0.62f;
    site.AddBox({min.x, bar - 0.02f, -0.02f}, {max.x, bar + 0.02f, 0.02f}, trim);
    site.AddBox({min.x - 0.14f, min.y - 0.06f, -Half - 0.08f}, {max.x + 0.14f, min.y, Half + 0.08f},
                trim);
    // The two faces share their corners and differ only in `outward`, so the glass has a face for
    // either side.
    for (const Vec3& outward : {WorldForward, -WorldForward}) {
        site.AddFace({{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}}, outward, Glass);
    }
}

void BuildFrame(Construction& construction, const FloorPlan& plan, const Storey& storey,
                const FloorPlan::Opening& opening) {
    Site site(construction, opening.isWindow ? "Window" : "Doorway");
    // Either side would do, since all the boxes below reach equally far both ways from the wall's
    // middle.
    LineOf(opening).Align(site, 1);
    const Rect hole = HoleOf(opening, storey);
    const Vec2 min = hole.min;
    const Vec2 max = hole.Max();
    // The frame stands 0.03 proud of both faces and so covers the sheets' edges, which end 0.02
    // outside the clear space, well within FrameWidth.
    const float depth = Half + 0.03f;
    site.AddBox({min.x - FrameWidth, min.y, -depth}, {min.x, max.y, depth}, plan.trim);
    site.AddBox({max.x, min.y, -depth}, {max.x + FrameWidth, max.y, depth}, plan.trim);
    site.AddBox({min.x - FrameWidth - 0.02f, max.y, -depth - 0.015f},
                {max.x + FrameWidth + 0.02f, max.y + FrameWidth + 0.02f, depth + 0.015f},
                plan.trim);
    if (opening.isWindow) {
        BuildGlazing(site, hole, plan.trim);
    } else {
        site.AddBox({min.x - FrameWidth, min.y - 0.05f, -depth},
                    {max.x + FrameWidth, min.y + 0.008f, depth}, plan.handrails);
    }
}

/// The stretches of a line that have a room on one side only, looking towards the empty `side`.
std::vector<Stretch> ExposedStretches(const Line& line, float side, const Storey& storey) {
    // Ends of all rooms are taken, even of those far from the line. Between two neighbouring ends
    // no room starts or stops, so one probe in the middle speaks for the whole interval.
    std::vector<float> ends;
    for (const FloorPlan::Room& room : storey.rooms) {
        ends.insert(ends.end(), {room.area.min[line.axis], room.area.Max()[line.axis]});
    }
    std::ranges::sort(ends);
    std::vector<Stretch> exposed;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        const float middle = (ends[i - 1] + ends[i]) / 2;
        // With a room from 0 to 6 on one side and another from 2 to 4 on the other, the ends 0, 2,
        // 4 and 6 leave 0 to 2 and 4 to 6 exposed.
        if (!Coincide(ends[i - 1], ends[i]) && storey.HasRoomAt(line.At(middle, -side * Half)) &&
            !storey.HasRoomAt(line.At(middle, side * Half))) {
            exposed.push_back({ends[i - 1], ends[i]});
        }
    }
    // Ends of unrelated rooms may have split one facade, which is joined again here.
    return Merged(exposed);
}

void BuildFacades(Construction& construction, const FloorPlan& plan, const Storey& storey,
                  const Line& line, float side) {
    // At an outer corner a facade reaches past the room; at an inner one it stops short.
    const auto reach = [&](float beyondEnd) {
        // For a stretch ending at 4, an outer corner takes the facade to 4.1. At an inner corner
        // it stops at 3.905, tucked 0.005 behind the adjoining facade at 3.9.
        return storey.HasRoomAt(line.At(beyondEnd, side * Half)) ? Tuck - Half : Half;
    };
    const std::vector<Rect> holes = HolesIn(line, storey, Holes::ToSeeThrough);
    const bool isOnGround = storey.level < 1;
    for (const Stretch& stretch : ExposedStretches(line, side, storey)) {
        Site site(construction, "Facade");
        line.Align(site, side);
        const float from = stretch.from - reach(stretch.from - Half);
        const float to = stretch.to + reach(stretch.to + Half);
        const float bottom = storey.level - (isOnGround ? 0.05f : 0);
        site.AddWall(RectBetween({from, bottom}, {to, storey.Top()}), holes, Half, plan.outside);
        if (!isOnGround) {
            AddMoulding(site, RectBetween({from - 0.04f, bottom - 0.16f}, {to + 0.04f, bottom}), {},
                        0.04f, plan.trim);
        }
    }
}

}  // namespace

void BuildInnerWalls(Site& site, const FloorPlan& plan, const Storey& storey,
                     const FloorPlan::Room& room) {
    for (const int axis : {0, 1}) {
        for (const float side : {1.0f, -1.0f}) {
            // Side +1 goes with the lower edge and -1 with the upper, so z points into the room at
            // all four walls. The site keeps the last wall's axes afterwards.
            const Line line{axis, (side > 0 ? room.area.min : room.area.Max())[1 - axis]};
            line.Align(site, side);
            BuildInnerWall(site, plan, storey, room, line);
        }
    }
}

void BuildShell(Construction& construction, const FloorPlan& plan, const Storey& storey) {
    std::map<Line, std::vector<Stretch>> walls;
    for (const FloorPlan::Room& room : storey.rooms) {
        for (const int axis : {0, 1}) {
            for (const Vec2& corner : {room.area.min, room.area.Max()}) {
                // Rounding to millimetres gives neighbours whose edges differ by a hair, such as 4
                // and 4.0002, the same key and so one wall.
                const float offset = std::round(corner[1 - axis] * 1000) / 1000;
                walls[{axis, offset}].push_back({room.area.min[axis], room.area.Max()[axis]});
            }
        }
    }
    Site site(construction, "Walls");
    for (const auto& [line, stretches] : walls) {
        line.Align(site, 1);
        for (const Stretch& stretch : Merged(stretches)) {
            // Reaching Half past both ends fills the corners where walls meet: a wall from 0 to 4
            // is blocked from -0.1 to 4.1.
            const Rect whole = RectBetween({stretch.from - Half, storey.level},
                                           {stretch.to + Half, storey.Top() - 0.05f});
            for (const Rect& piece : Cut(whole, HolesIn(line, storey, Holes::ToWalkThrough))) {
                site.AddBlock({piece.min, -Half}, {piece.Max(), Half});
            }
        }
        // A storey sunk into the ground gets blocks but no facades: level -3 and height 3.2 put
        // its top at 0.2.
        if (storey.Top() > 1) {
            // A side without exposed stretches adds no piece, so walls between rooms get no
            // facade.
            BuildFacades(construction, plan, storey, line, 1);
            BuildFacades(construction, plan, storey, line, -1);
        }
    }
    for (const FloorPlan::Opening& opening : storey.openings) {
        BuildFrame(construction, plan, storey, opening);
    }
}

}  // namespace nightlark
