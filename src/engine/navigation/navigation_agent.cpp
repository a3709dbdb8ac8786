/*
 * Steers an object along a corridor through the mesh. Advance first renews the path if needed,
 * then bends the velocity towards the wanted one, and finally moves the corridor and sets the
 * object down at its position. The agents find one another through the module's list, which they
 * join when enabled and leave when disabled.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/internal/corridor.h"
#include "engine/navigation/internal/navigation_module.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"

namespace nightlark {
namespace {

constexpr float ClimbRate = 25;  // share a second of the way to the ground's height

/// The mesh follows the floor only roughly.
float GroundHeightAt(Vec3 onMesh) {
    // The ray covers from 0.4 m above the mesh to 0.5 m below it.
    const auto hit = Physics::CastRay({onMesh + WorldUp * 0.4f, -WorldUp}, 0.9f,
                                      PhysicsSettings::Current().navigationMask, Triggers::Ignore);
    return hit ? hit->point.y : onMesh.y;
}

}  // namespace

// Both are defined here because destroying the unique_ptr needs the complete Corridor, which the
// header only declares.
NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("acceleration", _acceleration);
    fields.Optional("angularSpeed", _angularSpeed);
    fields.Optional("stoppingDistance", _stoppingDistance);
    fields.Optional("radius", _radius);
}

void NavigationAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _isPathPending = true;
}

void NavigationAgent::OnEnable() {
    NavigationModule::Current().agents.push_back(this);
}

void NavigationAgent::OnDisable() {
    std::erase(NavigationModule::Current().agents, this);
    _velocity = {};
}

void NavigationAgent::Advance(float step) {
    // Runs even for a step of 0, so a new destination gets its path while time stands still.
    RefreshPath();
    if (!_corridor || step <= 0) {
        return;
    }
    const Vec3 change = WantedVelocity(step) - _velocity;
    const float most = _acceleration * step;
    // At the default 16 and a step of 0.02 s, the velocity changes by at most 0.32 m/s. Smaller
    // changes apply whole, which lets it reach exactly zero and avoids normalizing a zero vector.
    _velocity += glm::length(change) <= most ? change : Normalized(change) * most;
    if (_velocity != Vec3()) {
        Walk(step);
    }
}

void NavigationAgent::RefreshPath() {
    const std::shared_ptr<NavigationMesh>& mesh = NavigationModule::Current().Mesh();
    bool needsPath = std::exchange(_isPathPending, false);
    // A new corridor is needed when there is none, when the scene's mesh was replaced, or when
    // something else moved the object.
    if (!_corridor || !_corridor->IsOn(mesh) || Owner().Position() != _placedAt) {
        const std::optional<MeshPoint> start =
            mesh ? mesh->Locate(Owner().Position(), Walker::Agent) : std::nullopt;
        _corridor = start ? std::make_unique<Corridor>(mesh, *start, Walker::Agent) : nullptr;
        _placedAt = Owner().Position();
        _remainingDistance = 0;
        needsPath = true;
    }
    if (needsPath && _corridor && _destination) {
        _corridor->HeadFor(*_destination);
        _remainingDistance = _corridor->RemainingDistance();
    }
}

Vec3 NavigationAgent::WantedVelocity(float step) const {
    // With the defaults and 0.35 m remaining, toGo is 0.25 m and the braking limit sqrt(16 * 0.25)
    // = 2 m/s, below the full 3.5. The limit toGo / step keeps a single step from overshooting.
    const float toGo = _remainingDistance - _stoppingDistance;
    if (_isStopped || toGo <= 0.01f || _corridor->Corners().empty()) {
        return {};
    }
    const Vec3 toCorner = Flattened(_corridor->Corners().front() - _corridor->Position());
    const Vec3 heading = Normalized(toCorner);
    // It brakes with half its strength, so that it never needs more than it has.
    const float speed = std::min({_speed, std::sqrt(_acceleration * toGo), toGo / step});
    return Normalized(heading + Sidestep(heading)) * speed;
}

// Agents only ever veer; they never wait for one another, so two cannot jam a doorway.
Vec3 NavigationAgent::Sidestep(Vec3 heading) const {
    const Vec3 right = glm::cross(WorldUp, heading);
    float veer = 0;
    for (const NavigationAgent* other : NavigationModule::Current().agents) {
        const Vec3 offset = other->Owner().Position() - Owner().Position();
        const float room = _radius + other->_radius;
        const float aside = glm::dot(offset, right);
        if (other != this && glm::length(offset) < room * 3 && glm::dot(offset, heading) > 0 &&
            std::abs(aside) < room) {
            // An agent straight ahead counts as being on the left, so two that meet head-on both
            // veer to their own right and pass.
            veer += aside > 0.05f ? -1 : 1;
        }
    }
    // Near a corner, veering would only circle it.
    const float toCorner = glm::distance(_corridor->Corners().front(), _corridor->Position());
    // Votes for opposite sides cancel out, and a crowd counts no more than one. The veer is full
    // from 1.3 m before the corner and gone at 0.3 m.
    return right * (glm::clamp(veer, -1.0f, 1.0f) * 0.7f * Clamp01(toCorner - 0.3f));
}

void NavigationAgent::Walk(float step) {
    _corridor->Move(_velocity * step);
    _remainingDistance = _corridor->RemainingDistance();

    Vec3 position = _corridor->Position();
    // Height eases from where the object last stood: a step of 0.02 s covers half the difference,
    // 0.04 s or more all of it.
    position.y = Lerp(_placedAt.y, GroundHeightAt(position), Clamp01(ClimbRate * step));
    Owner().SetPosition(position);
    // Read back from the object, since RefreshPath compares positions exactly and would take any
    // difference for a teleport.
    _placedAt = Owner().Position();

    if (_turnsBody && glm::length(_velocity) > 0.1f) {
        const Quat goal = LookRotation(Normalized(Flattened(_velocity)));
        Owner().SetRotation(RotateTowards(Owner().Rotation(), goal, _angularSpeed * step));
    }
}

}  // namespace nightlark
