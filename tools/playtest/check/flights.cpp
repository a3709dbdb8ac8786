/*
 * Takes every flight of stairs in every building's plan and tests both of its ends. Spheres first
 * look for anything standing on the floor in front, then the hero is set on the end step and
 * walked off in several directions. A walk that stops short is a fault only if nothing visible
 * explains it, so sight is tested against colliders and against the building's drawn triangles.
 */
#include "check/flights.h"

#include <array>

#include "check/reach.h"
#include "engine/modelling/construction.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/building.h"
#include "engine/scene/world.h"

namespace nightlark::playtest {
namespace {

constexpr float ClearFloor = 1;    // metres in front of each end
constexpr float EyeHeight = 1.6f;  // the hero's eyes above his feet
constexpr float WalkLength = 1;    // metres that he tries to walk off
constexpr float WalkedEnough = 0.8f;
constexpr float Sight = WalkLength + 0.35f;  // metres ahead in which what he sees would stop him

/// One end of a flight, on the floor at its edge.
struct FlightEnd {
    const char* name;
    Vec3 edge;     // the middle of the end, on its floor
    Vec3 outward;  // away from the flight
    float halfWidth;
};

std::array<FlightEnd, 2> EndsOf(const FloorPlan::Stairs& stairs, const FloorPlan::Storey& storey,
                                Vec3 origin) {
    // Indexed by the number of `stairs.up`, so this order must match that enum: 0 climbs towards
    // +z, 1 towards +x, 2 towards -z, 3 towards -x. The y of a plan vector is the z of the world.
    const Vec2 headings[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const Vec2 up = headings[static_cast<int>(stairs.up)];
    const Vec2 middle = stairs.area.Center();
    // The dot product picks the side of the area that lies along the climb, and swapping the
    // coordinates of `up` picks the other. An area of 1 by 3 with `up` {0, 1} gives a half run of
    // 1.5 and a half width of 0.5.
    const float halfRun = std::abs(glm::dot(up, stairs.area.size)) / 2;
    const float halfWidth = std::abs(glm::dot(Vec2(up.y, up.x), stairs.area.size)) / 2;
    const auto at = [&](Vec2 point, float level) { return origin + Vec3(point.x, level, point.y); };
    // The foot faces against the climb and the top along it, so `outward` leads off the flight at
    // both ends.
    return {{{"foot", at(middle - up * halfRun, storey.level), -Vec3(up.x, 0, up.y), halfWidth},
             {"top", at(middle + up * halfRun, storey.Top()), Vec3(up.x, 0, up.y), halfWidth}}};
}

LayerMask Solids() {
    return LayerMask().With(Layer::Named("Default")).With(Layer::Named("Barrier"));
}

// Fills the space before the end with a grid of small spheres and stops at the first that touches
// something, so an end gives at most one such fault.
void ProveClearFloor(const Object& building, const FlightEnd& end, Faults& faults) {
    const Vec3 across = glm::cross(end.outward, WorldUp);
    std::array<Collider*, 8> found{};
    // The spheres have a radius of 0.15, and the limits leave room for it: the last row, at 0.8 m,
    // reaches to 0.95 m and stays inside the metre.
    for (float ahead = 0.2f; ahead <= ClearFloor - 0.15f; ahead += 0.2f) {
        for (float side = -end.halfWidth + 0.3f; side <= end.halfWidth - 0.3f; side += 0.2f) {
            // The lowest sphere reaches down to 0.25 m, so the floor itself and a low sill do not
            // count.
            for (const float height : {0.4f, 1.0f, 1.6f}) {
                const Vec3 point =
                    end.edge + end.outward * ahead + across * side + WorldUp * height;
                if (Physics::OverlapSphere(point, 0.15f, found, Solids(), Triggers::Ignore) > 0) {
                    faults.Add(building, fmt::format("the {} of the stairs at {} has no metre of "
                                                     "clear floor: something stands at {}",
                                                     end.name, Written(end.edge), Written(point)));
                    return;
                }
            }
        }
    }
}

/// How far the hero gets, walking as he would over a few frames and falling where the floor ends.
/// How far along the ray it first meets one of the triangles, if it does within `length`.
std::optional<float> Meet(const Ray& ray, float length, const std::vector<Vec3>& triangles) {
    std::optional<float> nearest;
    // Every three corners in a row make one triangle.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3& a = triangles[i];
        const Vec3 ab = triangles[i + 1] - a;
        const Vec3 ac = triangles[i + 2] - a;
        const Vec3 p = glm::cross(ray.direction, ac);
        const float determinant = glm::dot(ab, p);
        // The ray runs along the triangle's plane, or the triangle has no area; dividing by this
        // would give useless numbers.
        if (std::abs(determinant) < 1e-8f) {
            continue;
        }
        const Vec3 t = ray.origin - a;
        const float u = glm::dot(t, p) / determinant;
        const Vec3 q = glm::cross(t, ab);
        const float v = glm::dot(ray.direction, q) / determinant;
        const float along = glm::dot(ac, q) / determinant;
        // `u` and `v` place the hit within the triangle, and their sum stays within 1 on the near
        // side of its third edge. `along` is in metres only because callers pass a direction of
        // unit length. A hit at 0.4 m replaces one at 0.9 m.
        if (u >= 0 && v >= 0 && u + v <= 1 && along >= 0 && along <= length &&
            (!nearest || along < *nearest)) {
            nearest = along;
        }
    }
    return nearest;
}

/// Whether anything that is drawn stands in his way, from his toes to his eyes. The building's
/// blocks are not drawn themselves, so its own surfaces stand in for them.
bool SeesSomethingAhead(const Object& building, const std::vector<Vec3>& drawn, Vec3 feet,
                        Vec3 way) {
    // Eleven rays, from 0.05 m to 1.55 m above his feet.
    for (float height = 0.05f; height <= EyeHeight; height += 0.15f) {
        const Ray ray{feet + WorldUp * height, way};
        const std::optional<RayHit> hit = Physics::CastRay(ray, Sight, Solids(), Triggers::Ignore);
        // A block of the building that has no drawn surface is not seen, so the walk goes ahead
        // and can show that it holds him.
        if ((hit && !hit->collider->Owner().IsUnder(building)) || Meet(ray, Sight, drawn)) {
            return true;
        }
    }
    return false;
}

void ProveWalkingOff(Object& hero, const Object& building, const std::vector<Vec3>& drawn,
                     const FlightEnd& end, Faults& faults) {
    auto& mover = hero.Require<CapsuleMover>();
    const Vec3 across = glm::cross(end.outward, WorldUp);
    // Straight out, the two diagonals and both sides; back into the flight is not tried.
    const std::array ways{end.outward, Normalized(end.outward + across),
                          Normalized(end.outward - across), across, -across};
    // Two depths, three places across and five ways make up to 30 walks at an end.
    for (const float inside : {0.1f, 0.3f}) {
        for (const float side : {-end.halfWidth + 0.35f, 0.0f, end.halfWidth - 0.35f}) {
            for (const Vec3& way : ways) {
                // Each walk moves him, so he is placed anew for every way. He starts half a metre
                // up and is moved down, and his feet are read only afterwards, so that the mover
                // and not the plan decides where he stands.
                hero.SetPosition(end.edge - end.outward * inside + across * side + WorldUp * 0.5f);
                mover.Move(-WorldUp);
                const Vec3 feet = hero.Position();
                // Something visible is a fair reason to be stopped, so this way proves nothing.
                if (SeesSomethingAhead(building, drawn, feet, way)) {
                    continue;
                }
                if (WalkStraight(hero, feet, way, WalkLength) < WalkedEnough) {
                    faults.Add(building, fmt::format("at the {} of the stairs, nothing is seen "
                                                     "but the player is held at {} walking "
                                                     "towards {}",
                                                     end.name, Written(feet),
                                                     Written(feet + way * WalkLength)));
                    return;
                }
            }
        }
    }
}

}  // namespace

void ProveFlights(Object& hero, Faults& faults) {
    const Vec3 home = hero.Position();
    for (const Building* building : FindAllInScene<Building>()) {
        const Vec3 origin = building->Owner().Position();
        // Built once for each building, as every ray of every flight is tested against it. The
        // pieces are relative to the building and the rays are not, hence the origin added to each
        // corner.
        std::vector<Vec3> drawn;
        for (const Construction::Piece& piece : Construct(building->Plan()).pieces) {
            for (const Vec3& corner : piece.mesh.Triangles()) {
                drawn.push_back(origin + corner);
            }
        }
        for (const FloorPlan::Storey& storey : building->Plan().storeys) {
            for (const FloorPlan::Stairs& stairs : storey.stairs) {
                for (const FlightEnd& end : EndsOf(stairs, storey, origin)) {
                    ProveClearFloor(building->Owner(), end, faults);
                    ProveWalkingOff(hero, building->Owner(), drawn, end, faults);
                }
            }
        }
    }
    hero.SetPosition(home);
    hero.Require<CapsuleMover>().Move({});
}

}  // namespace nightlark::playtest
