/*
 * Works out, from rays and navigation paths through the scene as it is now, where the hero can
 * stand and which door is in his way. `FindViewpoint` is asked once before a walk, while the two
 * door functions are asked again from frame to frame as the feet move on. Nothing is stored here,
 * so an answer is only as good as the positions that it was given. The door questions see only the
 * layer "Door", whereas the test for plain view lets whatever the ray meets block it.
 */
#include "driver/route.h"

#include "driver/search.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/doors/door.h"
#include "player/body/first_person_controller.h"

namespace nightlark::playtest {
namespace {

constexpr int Bearings = 16;
constexpr float DoorReach = 1.3f;  // metres

// The ray ends at the middle, so what stands behind the target does not count. A fixed point needs
// a free ray; an object is also in view when the ray strikes nothing at all.
bool IsInPlainView(Vec3 eye, Vec3 middle, const Target& target) {
    const auto hit = Physics::CastRay({eye, Normalized(middle - eye)}, glm::distance(eye, middle));
    if (!hit || !target.object) {
        return !hit;
    }
    // An item is named by its model, and its collider is on the object above that.
    const Object& struck = hit->collider->Owner();
    return struck.IsUnder(*target.object) || &struck == target.object->Parent();
}

// The pilot opens closed doors that it meets, so a path through a target door would have it open
// before it is looked at. A fixed point has no leaf to pass and skips the loop.
bool PassesThrough(const NavigationPath& path, const Target& target) {
    const LayerMask doors = LayerMask().With(Layer::Named("Door"));
    for (std::size_t i = 1; i < path.corners.size() && target.object; ++i) {
        const Vec3 way = path.corners[i] - path.corners[i - 1];
        const auto hit = Physics::CastRay({path.corners[i - 1] + WorldUp, Normalized(way)},
                                          glm::length(way), doors);
        if (hit && hit->collider->Owner().IsUnder(*target.object)) {
            return true;
        }
    }
    return false;
}

// The direction is flattened, so that a corner up or down a stair does not tilt the ray over or
// under the door.
Door* DoorAhead(Vec3 feet, Vec3 corner, float reach) {
    const auto hit = Physics::CastRay({feet + WorldUp, Normalized(Flattened(corner - feet))}, reach,
                                      LayerMask().With(Layer::Named("Door")));
    return hit ? hit->collider->FindInParents<Door>() : nullptr;
}

// Only the sign matters: it differs for points on opposite sides of the line, and is zero on it.
float SideOf(Vec3 point, Vec3 from, Vec3 to) {
    return glm::cross(to - from, point - from).y;
}

}  // namespace

Vec3 Target::Middle() const {
    return object ? MiddleOf(*object) : point;
}

std::optional<Vec3> FindViewpoint(const Object& player, const Target& target) {
    const Vec3 middle = target.Middle();
    // Taken from the hero's present pose and added to each candidate place, as if he stood there
    // already.
    const Vec3 eyeOffset = Camera::Main()->Owner().Position() - player.Position();
    const float steepest = player.Require<FirstPersonController>().LookXLimit() - 5;

    std::optional<Vec3> best;
    float shortest = std::numeric_limits<float>::max();
    // A wider ring only when the nearer one has no place.
    for (float radius = 1.3f; radius < 2.5f && !best; radius += 0.5f) {
        for (int bearing = 0; bearing < Bearings; ++bearing) {
            const Vec3 outward =
                AngleAxis(360.0f * static_cast<float>(bearing) / Bearings, WorldUp) * WorldForward;
            // The floor's height is a guess, hence much leeway up and down, but little sideways,
            // which keeps the place near its ring.
            const auto place = Navigation::NearestPoint(middle + outward * radius - WorldUp * 1.2f,
                                                        {0.3f, 1.6f, 0.3f});
            // The angle from straight up is 90 for a level look, so 150 means 60 degrees down.
            // `steepest` stays 5 degrees inside what the controller allows.
            if (!place || !IsInPlainView(*place + eyeOffset, middle, target) ||
                std::abs(90 - AngleBetween(WorldUp, middle - *place - eyeOffset)) > steepest) {
                continue;
            }
            const NavigationPath path =
                Navigation::FindPath(player.Position(), *place, Walker::Anyone);
            if (path.isComplete && path.Length() < shortest && !PassesThrough(path, target)) {
                shortest = path.Length();
                best = place;
            }
        }
    }
    return best;
}

Door* ClosedDoorAhead(Vec3 feet, Vec3 corner) {
    // A corner 0.5 m away gives a reach of 0.85 m, one 2 m away the full 1.3 m. A door well past
    // the corner is thus left for later.
    Door* door = DoorAhead(feet, corner, std::min(DoorReach, glm::distance(feet, corner) + 0.35f));
    return door && !door->IsOpen() ? door : nullptr;
}

std::optional<Vec3> DetourAroundLeaf(Vec3 feet, Vec3 corner) {
    std::array<Collider*, 8> near{};
    const std::size_t count =
        Physics::OverlapSphere(feet + WorldUp, 0.5f, near, LayerMask().With(Layer::Named("Door")));
    for (const Collider* leaf : std::span(near).first(count)) {
        const auto* door = leaf->FindInParents<Door>();
        if (!door || !door->IsOpen()) {
            continue;
        }
        const Vec3 hinge = door->Owner().Position();
        // The door's origin serves as the hinge, so the leaf's middle is half its width away and
        // the edge twice that.
        const Vec3 half = Flattened(MiddleOf(door->Owner()) - hinge);
        const Vec3 edge = hinge + half * 2.0f;
        const Vec3 beyond = edge + Normalized(half) * 0.25f;
        // Two stretches cross when each has its ends on opposite sides of the other. With a leaf
        // from x = 0 to 0.8, a way straight across at x = 1 still counts as blocked, since 0.25 m
        // is added for the hero's width; the detour then leads to x = 1.3.
        if (SideOf(feet, hinge, beyond) * SideOf(corner, hinge, beyond) < 0 &&
            SideOf(hinge, feet, corner) * SideOf(beyond, feet, corner) < 0) {
            return edge + Normalized(half) * 0.5f;
        }
    }
    return std::nullopt;
}

}  // namespace nightlark::playtest
