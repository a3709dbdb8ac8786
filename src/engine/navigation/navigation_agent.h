// Walks its object over the scene's navigation mesh.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace nightlark {

class Corridor;

/// It works from the moment it is created. For a goal it cannot reach, it walks as near as it can
/// and measures its remaining distance to that place.
class NavigationAgent final : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    void Describe(Fields& fields) override;

    std::optional<Vec3> Destination() const { return _destination; }
    void SetDestination(Vec3 destination);
    /// From `SetDestination` until the agents next move, after this frame's updates.
    bool IsPathPending() const { return _isPathPending; }
    /// Metres along the path; 0 without one.
    float RemainingDistance() const { return _remainingDistance; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    /// A stopped agent brakes and keeps its path.
    void SetStopped(bool isStopped) { _isStopped = isStopped; }
    /// Whether it turns its object to face the way it walks.
    void SetTurnsBody(bool turnsBody) { _turnsBody = turnsBody; }

    float StoppingDistance() const { return _stoppingDistance; }
    float Radius() const { return _radius; }

private:
    friend class NavigationModule;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float step);
    void RefreshPath();
    Vec3 WantedVelocity(float step) const;
    Vec3 Sidestep(Vec3 heading) const;
    void Walk(float step);

    float _speed = 3.5f;             // metres a second
    float _acceleration = 16;        // metres a second squared
    float _angularSpeed = 480;       // degrees a second
    float _stoppingDistance = 0.1f;  // metres
    float _radius = 0.3f;            // metres: the room it leaves other agents
    bool _isStopped = false;
    bool _turnsBody = true;
    bool _isPathPending = false;
    std::optional<Vec3> _destination;
    float _remainingDistance = 0;
    Vec3 _velocity;
    Vec3 _placedAt;  // where it last put its object; anywhere else is a teleport
    std::unique_ptr<Corridor> _corridor;
};

}  // namespace nightlark
