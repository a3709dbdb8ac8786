/*
 * Maps between the screen and the world for a perspective eye, and keeps the list of enabled
 * cameras from which Main picks. Both directions share HalfView, which keeps them each other's
 * inverse.
 */
#include "engine/render/camera.h"

#include "engine/device/device.h"
#include "engine/render/internal/scenery.h"

namespace nightlark {
namespace {

/// Half the size of what a camera sees one metre ahead.
Vec2 HalfView(float fieldOfView) {
    const Vec2 screen = CurrentDevice().Screen().size;
    // At 90 degrees the tangent is 1, so a screen of 1920 by 1080 gives about (1.78, 1).
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Scenery::Live().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", _fieldOfView);
    fields.Check(_fieldOfView > 0 && _fieldOfView < 180, "fieldOfView lies between 0 and 180");
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / CurrentDevice().Screen().size);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec3 direction((point * 2.0f - 1.0f) * HalfView(_fieldOfView), 1);
    return {Owner().Position(), Owner().Rotation() * glm::normalize(direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    // A point level with the eye has no place on the screen. It is put at the centre, which avoids
    // a division by zero.
    const Vec2 offCenter = seen.z == 0 ? Vec2() : Vec2(seen) / (HalfView(_fieldOfView) * seen.z);
    return {(offCenter + 1.0f) / 2.0f * CurrentDevice().Screen().size, seen.z};
}

void Camera::OnEnable() {
    Scenery::Live().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Scenery::Live().cameras, this);
}

}  // namespace nightlark
