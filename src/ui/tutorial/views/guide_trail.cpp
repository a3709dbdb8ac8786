#include "ui/tutorial/views/guide_trail.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

// In metres.
constexpr float EyeHeight = 1.6f;
constexpr float ReplanDistance = 0.25f;
constexpr float LookAhead = 2.5f;
constexpr float ClearOfFeet = 0.9f;
constexpr float Hover = 0.04f;
constexpr float SeenAbove = 0.2f;  // over the hint's floor point, which the floor would hide
const Vec3 MeshReach{1.5f, 1.2f, 1.5f};

constexpr float ArrowReach = 290;    // interface units to the side of the cursor
constexpr float ViewMargin = 0.08f;  // of the screen

// The pointer takes at most this share of the view's height, so that it never hides the goal, and
// is gone before the eye reaches it.
constexpr float PointerShare = 0.12f;
constexpr float PointerGone = 0.6f;  // metres

/// Whether the eye sees a point, away from the edges of the screen and with no wall or closed door
/// in between.
bool IsInView(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToScreenPoint(point);
    const Vec2 share = Vec2(seen) / CurrentDevice().Screen().size;
    const LayerMask walls = LayerMask().With(Layer::Named("Default")).With(Layer::Named("Door"));
    return seen.z > 0 && share == glm::clamp(share, Vec2(ViewMargin), Vec2(1 - ViewMargin)) &&
           !Physics::IsLineBlocked(camera.Owner().Position(), point, walls);
}

/// The place so far along a path, facing the way it leads.
Pose Along(const std::vector<Vec3>& corners, float distance) {
    Pose pose{corners.front(), {}};
    for (std::size_t index = 1; index < corners.size() && distance > 0; ++index) {
        const Vec3 leg = corners[index] - corners[index - 1];
        const float length = glm::length(leg);
        if (length > 0.001f) {
            pose = {corners[index - 1] + leg * std::min(distance / length, 1.0f),
                    LookRotation(Flattened(leg))};
        }
        distance -= length;
    }
    return pose;
}

/// A path cuts straight through the air where stairs begin and end.
Vec3 OnFloor(Vec3 point) {
    const Vec3 near = Navigation::NearestPoint(point, {0.2f, 1.5f, 0.2f}).value_or(point);
    const auto floor = Physics::CastRay({near + WorldUp * 0.5f, -WorldUp}, 1,
                                        LayerMask().With(Layer()), Triggers::Ignore);
    return (floor ? floor->point : near) + WorldUp * Hover;
}

}  // namespace

void GuideTrail::Describe(Fields& fields) {
    fields.Required("mark", _mark);
    fields.Optional("markCount", _markCount);
    fields.Optional("spacing", _spacing);
    fields.Required("arrow", _arrow);
    fields.Optional("pointer", _pointer);
    fields.Check(_spacing > 0, "the spacing is above 0");
}

void GuideTrail::OnCreate() {
    if (_pointer) {
        _pointerScale = _pointer->Owner().LocalScale();
    }
    for (int index = 0; index < _markCount; ++index) {
        _marks.emplace_back(&Instantiate(*_mark, &Owner()));
    }
}

void GuideTrail::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 eye = camera->Owner().Position();
    if (!_plannedFrom || glm::distance(eye, *_plannedFrom) > ReplanDistance) {
        Plan(eye);
    }
    PulseMarks();
    AimArrow(*camera);
    ShrinkPointer(*camera);
}

void GuideTrail::Plan(Vec3 eye) {
    _plannedFrom = eye;
    const Vec3 goal = Owner().Position();
    const auto feet = Navigation::NearestPoint(eye - WorldUp * EyeHeight, MeshReach);
    const NavigationPath path =
        feet ? Navigation::FindPath(*feet, goal, Walker::Anyone) : NavigationPath();
    const float length = path.Length();

    // Counted back from the goal, the marks lie still while the player walks over them.
    float distance = ClearOfFeet + std::fmod(std::max(length - ClearOfFeet, 0.0f), _spacing);
    for (const Ref<Object>& mark : _marks) {
        mark->SetActive(distance < length - _spacing / 2);
        if (mark->IsActiveSelf()) {
            const Pose pose = Along(path.corners, distance);
            mark->SetPosition(OnFloor(pose.position));
            mark->SetRotation(pose.rotation);
        }
        distance += _spacing;
    }
    const bool isGoalInSight = path.corners.size() <= 2 || length < LookAhead;
    _nextPlace = isGoalInSight ? goal : Along(path.corners, LookAhead).position;
}

void GuideTrail::PulseMarks() const {
    for (const Ref<Object>& mark : _marks) {
        const float distance = glm::distance(mark->Position(), Owner().Position());
        const auto wave = static_cast<float>(std::sin(Time::Now() * 5 + distance * 1.6));
        mark->SetLocalScale(Vec3(1 + 0.18f * wave));
    }
}

void GuideTrail::AimArrow(const Camera& camera) const {
    // Only the bearing counts: a player who faces the right way finds the trail at their feet.
    const Vec3 ahead = Flattened(camera.Owner().Forward());
    const Vec3 way = Flattened(_nextPlace - camera.Owner().Position());
    const Vec3 corner = camera.ViewportPointToRay({1 - ViewMargin, 0.5f}).direction;
    const bool isWayInView =
        AngleBetween(ahead, way) < AngleBetween(camera.Owner().Forward(), corner);
    // The trail may bend away from a goal that is already in sight, and then the arrow, well
    // inside the screen, would cover the very thing it leads to.
    const bool isGoalInView = IsInView(camera, Owner().Position() + WorldUp * SeenAbove) ||
                              (_pointer && IsInView(camera, _pointer->Owner().Position()));
    _arrow->Owner().SetActive(!isWayInView && !isGoalInView && glm::length(way) > ClearOfFeet);

    const float side = glm::dot(way, camera.Owner().Right()) < 0 ? -1 : 1;
    _arrow->SetAnchoredPosition({side * ArrowReach, 0});
    _arrow->Owner().SetLocalRotation(FromEuler({0, 0, -90 * side}));
}

void GuideTrail::ShrinkPointer(const Camera& camera) {
    if (!_pointer) {
        return;
    }
    const Bounds bounds = _pointer->WorldBounds();
    if (bounds.IsEmpty()) {
        return;
    }
    if (_pointerSize == 0) {
        const Vec3 size = bounds.Size();
        _pointerSize = std::max({size.x, size.y, size.z});
    }
    const Vec3 eye = camera.Owner().Position();
    const float distance = bounds.DistanceTo(eye);
    // What it takes of the screen goes by how far ahead of the eye it is, which is less than its
    // distance near the edges of the view.
    const float depth = std::clamp(glm::dot(bounds.Center() - eye, camera.Owner().Forward()), 0.1f,
                                   std::max(distance, 0.1f));
    const float viewHeight = 2 * depth * std::tan(glm::radians(camera.FieldOfView() / 2));
    const float fitting = std::min(1.0f, PointerShare * viewHeight / _pointerSize);
    const float share = fitting * glm::smoothstep(PointerGone, 2 * PointerGone, distance);
    _pointer->SetEnabled(share > 0.01f);
    _pointer->Owner().SetLocalScale(_pointerScale * std::max(share, 0.01f));
}

}  // namespace nightlark
