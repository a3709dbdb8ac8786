// The player's body: it walks, jumps, falls and looks, and others may take it over for a time.
#pragma once

#include <functional>
#include <optional>

#include "engine/physics/capsule_mover.h"
#include "player/body/controllable.h"
#include "player/body/game_action.h"

namespace nightlark {

/// Where a takeover draws the body and the camera. What is left out is let go.
struct BodyLocks {
    std::optional<Vec3> pos;
    std::optional<Vec3> look;     // a direction in the world
    std::optional<float> height;  // of the camera pivot; its own height when left out
    std::optional<float> tilt;    // degrees, positive looks down
    bool colliderState = true;
};

class FirstPersonController final : public Controllable {
public:
    using Callback = std::function<void()>;
    /// Asked every frame; true ends a takeover early.
    using Stopper = std::function<bool()>;

    float walkingSpeed = 7.5f;   // metres a second
    float runningSpeed = 11.5f;  // metres a second

    void SetAxis(std::string_view axis, float value) override;
    void SetState(std::string_view name, bool state) override;
    float HorizontalAxis() const { return _horizontalAxis; }
    float VerticalAxis() const { return _verticalAxis; }
    float LookX() const { return _lookX; }
    float LookY() const { return _lookY; }
    bool Jump() const { return _jump; }
    bool IsRunning() const { return _isRunning; }
    float JumpSpeed() const { return _jumpSpeed; }
    float Gravity() const { return _gravity; }
    float LookXLimit() const { return _lookXLimit; }
    bool CanMove() const { return _movement->IsActionAllowed(); }
    bool IsExternallyControlled() const { return _isExternallyControlled; }

    void LockPosition(const BodyLocks& locks);
    /// Follows an object for good, in place of `locks.pos`.
    void LockPositionTr(Object& posTr, BodyLocks locks);
    void SetPosition(Vec3 /*pos*/) {}

    // During a takeover the player neither moves nor looks. Takeovers are not counted: the first to
    // end frees the body, and each calls its own `onDone`.
    void ControllPlayer(float time, Callback onDone, const BodyLocks& locks, Stopper stoper = {});
    void ControllMovement(float time, Callback onDone, std::optional<Vec3> pos,
                          Stopper stoper = {});
    void StopControlPlayer();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Move();
    /// How far a body rises (below 0: falls) in that time, and its vertical speed after it.
    float Fall(float& verticalSpeed, float time) const;
    void Look();
    void EaseLocks();
    Routine ReleaseRoutine(float timer, Callback onDone, Stopper stoper);

    LayerMask _groundMask;
    float _jumpSpeed = 8;  // metres a second
    float _gravity = 20;   // metres a second squared
    Ref<Object> _cameraPivot;
    float _lookSpeed = 2;         // degrees a frame for an axis of 1
    float _lookXLimit = 45;       // degrees up and down
    float _raycastShift = 0.05f;  // metres above the feet at which the ground probe starts
    ControlNames _names;
    bool _hideCursor = false;
    GameAction* _movement = nullptr;
    GameAction* _rotation = nullptr;

    Ref<CapsuleMover> _capsuleMover;
    float _pivotHeight = 0;
    bool _isExternallyControlled = false;
    bool _lateIsGrounded = false;
    Vec3 _moveDirection;   // metres a second
    float _rotationX = 0;  // the pitch
    float _horizontalAxis = 0;
    float _verticalAxis = 0;
    float _lookX = 0;
    float _lookY = 0;
    bool _jump = false;
    bool _isRunning = false;

    std::optional<Vec3> _lockedPos;
    Ref<Object> _lockedPosTr;
    std::optional<Quat> _lockedLook;
    std::optional<Vec3> _lockedHeight;
    std::optional<Quat> _lockedTilt;
};

}  // namespace nightlark
