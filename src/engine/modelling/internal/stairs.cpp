#include <algorithm>

#include "engine/modelling/internal/site.h"
#include "engine/modelling/rectangles.h"

namespace nightlark {
namespace {

using Storey = FloorPlan::Storey;

constexpr float RailHeight = 0.95f;
/// How far a flight rises before an open side gets its railing. Lower, the rail would lie below the
/// view of someone at the foot, who could not see what keeps him from stepping off sideways.
constexpr float OpenFoot = 0.5f;
/// Higher than the rail, so that nobody jumps on to it.
constexpr float BarrierHeight = 1.3f;
constexpr float StepHeight = 0.19f;
/// A well often ends at a wall, in front of which its lining must stand.
constexpr float Lining = 0.004f;

Vec2 Heading(Compass compass) {
    const Vec2 headings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return headings[static_cast<int>(compass)];
}

/// One side of a rectangle on the plan.
struct Edge {
    Vec2 middle;
    Vec2 outward;
    Vec2 along;
    float halfLength;

    Edge(const Rect& area, Vec2 direction)
        : middle(area.Center() + direction * area.size / 2.0f),
          outward(direction),
          along(direction.y, -direction.x),
          halfLength(std::abs(glm::dot(along, area.size)) / 2) {}

    /// Whether one could stand just outside it.
    bool IsOpen(const Storey& storey) const {
        return std::ranges::any_of(storey.rooms, [&](const FloorPlan::Room& room) {
            return room.area.Contains(middle - outward * 0.15f) &&
                   room.area.Contains(middle + outward * 0.3f);
        });
    }
};

/// `from` and `to` are at the foot of the railing.
void BuildRailing(Site& site, const FloorPlan& plan, Vec3 from, Vec3 to) {
    const Vec3 up = WorldUp * RailHeight;
    site.AddBeam(from + up, to + up, {0.08f, 0.06f}, plan.handrails);
    const int gaps = std::max(1, static_cast<int>(glm::distance(from, to) / 0.3f));
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 foot = Lerp(from, to, static_cast<float>(i) / gaps);
        const bool isPost = i == 0 || i == gaps;
        const Vec3 half = isPost ? Vec3(0.055f, 0.12f, 0.055f) : Vec3(0.018f, 0, 0.018f);
        // Any deeper, and a post would show through the ceiling below.
        site.AddBox(foot - Vec3(half.x, isPost ? 0.18f : 0.1f, half.z), foot + up + half,
                    isPost ? plan.handrails : plan.trim);
    }
}

/// Keeps the hero from stepping through a railing that runs from `from` to `to` at its foot: a
/// block under each stretch of it, no higher than the rail above that stretch's middle.
void BlockRailing(Site& site, const Storey& storey, Vec3 from, Vec3 to) {
    const int stretches = std::max(1, static_cast<int>(glm::distance(from, to) / 0.3f));
    for (int i = 0; i < stretches; ++i) {
        const Vec3 start = Lerp(from, to, static_cast<float>(i) / stretches);
        const Vec3 end = Lerp(from, to, (i + 1.0f) / stretches);
        const float top = (start.y + end.y) / 2 + RailHeight;
        site.AddBlock({start.x - 0.04f, storey.level, start.z}, {end.x + 0.04f, top, end.z});
    }
}

void BuildSteps(Site& site, const FloorPlan& plan, const Storey& storey, const Paint& treads,
                float half, float run) {
    const int count = std::max(1, static_cast<int>(std::lround(storey.height / StepHeight)));
    // The ramp that feet really walk on passes through the middle of each tread.
    for (int step = 1; step <= count; ++step) {
        const float front = run * (step - 0.5f) / count;
        const float back = std::min(run, run * (step + 0.5f) / count);
        const float top = storey.level + storey.height * step / count;
        site.AddBox({-half, storey.level, front}, {half, top - 0.04f, back}, plan.trim);
        site.AddBox({-half - 0.02f, top - 0.04f, front - 0.03f}, {half + 0.02f, top, back}, treads);
    }
}

void BuildFlight(Construction& construction, const FloorPlan& plan, const Storey& storey,
                 const FloorPlan::Stairs& stairs) {
    const Vec2 heading = Heading(stairs.up);
    const Edge foot(stairs.area, -heading);
    const float half = foot.halfLength;
    const float run = std::abs(glm::dot(heading, stairs.area.size));
    const auto slopeAt = [&](float x, float share) {
        return Vec3(x, storey.level + storey.height * share, run * share);
    };

    Site site(construction, "Stairs");
    site.SetAxes(foot.middle, foot.along, heading);
    BuildSteps(site, plan, storey, stairs.steps, half, run);
    site.AddSlopingBlock(slopeAt(0, 0), slopeAt(0, 1), {half * 2, 0.2f});
    site.AddBlock({-half, storey.level, run - 0.1f}, {half, storey.Top() - 0.15f, run});
    for (const float side : {-1.0f, 1.0f}) {
        if (!Edge(stairs.area, foot.along * side).IsOpen(storey)) {
            continue;
        }
        const float x = side * (half - 0.06f);
        const Vec3 from = slopeAt(x, std::min(0.5f, OpenFoot / storey.height));
        const Vec3 to = slopeAt(x, 0.985f);
        BuildRailing(site, plan, from, to);
        BlockRailing(site, storey, from, to);
    }
}

/// `exit` is the direction in which stairs leave the well, if any do.
void BuildWell(Construction& construction, const FloorPlan& plan, const Storey& storey,
               const Rect& well, Vec2 exit) {
    const auto above = std::ranges::find_if(
        plan.storeys, [&](const Storey& other) { return Coincide(other.level, storey.Top()); });
    Site site(construction, "Well");
    for (const Compass side : {Compass::North, Compass::East, Compass::South, Compass::West}) {
        const Edge edge(well, Heading(side));
        const float half = edge.halfLength;
        site.SetAxes(edge.middle, edge.along, -edge.outward);
        site.AddBox({-half, storey.Top() - FloorPlan::Slab, 0}, {half, storey.Top(), Lining},
                    plan.trim);
        if (edge.outward != exit && above != plan.storeys.end() && edge.IsOpen(*above)) {
            BuildRailing(site, plan, {-half, storey.Top(), -0.06f}, {half, storey.Top(), -0.06f});
            site.AddBlock({-half, storey.Top(), -0.1f}, {half, storey.Top() + BarrierHeight, 0});
        }
    }
}

}  // namespace

void BuildStairs(Construction& construction, const FloorPlan& plan, const Storey& storey) {
    for (const FloorPlan::Stairs& stairs : storey.stairs) {
        BuildFlight(construction, plan, storey, stairs);
        BuildWell(construction, plan, storey, stairs.area, Heading(stairs.up));
    }
    for (const Area& well : storey.wells) {
        BuildWell(construction, plan, storey, well, {});
    }
}

}  // namespace nightlark
