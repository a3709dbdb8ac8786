/*
 * Keeps the latest input from `SetAxis` and `SetState` and applies it in `Update`: first the move,
 * then the look, then the pull of any locks. `LateUpdate` refreshes the ground test that the next
 * move relies on. A takeover shuts out the player's input and sets locks, and its routine hands
 * the body back when the time is up or the stopper says so.
 */
#include "player/body/first_person_controller.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/physics/physics.h"

namespace nightlark {
namespace {

constexpr float GroundProbeLength = 0.5f;  // metres

}  // namespace

void FirstPersonController::Describe(Fields& fields) {
    fields.Required("groundMask", _groundMask);
    fields.Optional("walkingSpeed", walkingSpeed);
    fields.Optional("runningSpeed", runningSpeed);
    fields.Optional("jumpSpeed", _jumpSpeed);
    fields.Optional("gravity", _gravity);
    fields.Required("cameraPivot", _cameraPivot);
    fields.Optional("lookSpeed", _lookSpeed);
    fields.Optional("lookXLimit", _lookXLimit);
    fields.Optional("raycastShift", _raycastShift);
    _names.Describe(fields);
    fields.Optional("hideCursor", _hideCursor);
    fields.Required("movement", _movement);
    fields.Required("rotation", _rotation);
}

void FirstPersonController::SetAxis(std::string_view axis, float value) {
    // A value stays until the next call for the same axis, so a feeder must send 0 to stop the
    // body. Unknown names are ignored.
    if (axis == _names.horizontalAxisName) {
        _horizontalAxis = value;
    } else if (axis == _names.verticalAxisName) {
        _verticalAxis = value;
    } else if (axis == _names.lookXAxisName) {
        _lookX = value;
    } else if (axis == _names.lookYAxisName) {
        _lookY = value;
    }
}

void FirstPersonController::SetState(std::string_view name, bool state) {
    if (name == _names.jumpStateName) {
        _jump = state;
    } else if (name == _names.runStateName) {
        _isRunning = state;
    }
}

void FirstPersonController::LockPosition(const BodyLocks& locks) {
    _lockedPos = locks.pos;
    _lockedLook = locks.look ? std::optional(LookRotation(*locks.look)) : std::nullopt;
    // A height is set even when none is asked for, so the camera eases back to its own height
    // after a takeover. The local x and z of the pivot are drawn to 0.
    _lockedHeight = WorldUp * locks.height.value_or(_pivotHeight);
    _lockedTilt = locks.tilt ? std::optional(AngleAxis(*locks.tilt, WorldRight)) : std::nullopt;
    Require<CapsuleMover>().SetEnabled(locks.colliderState);
}

void FirstPersonController::LockPositionTr(Object& posTr, BodyLocks locks) {
    locks.pos.reset();
    LockPosition(locks);
    _lockedPosTr = &posTr;
}

void FirstPersonController::ControllPlayer(float time, Callback onDone, const BodyLocks& locks,
                                           Stopper stoper) {
    _isExternallyControlled = true;
    LockPosition(locks);
    StartRoutine(ReleaseRoutine(time, std::move(onDone), std::move(stoper)));
}

void FirstPersonController::ControllMovement(float time, Callback onDone, std::optional<Vec3> pos,
                                             Stopper stoper) {
    // Changes only the position lock; look, tilt, height and collider stay as they were until the
    // release.
    _lockedPos = pos;
    _isExternallyControlled = true;
    StartRoutine(ReleaseRoutine(time, std::move(onDone), std::move(stoper)));
}

void FirstPersonController::StopControlPlayer() {
    _isExternallyControlled = false;
    // Empty locks let go of the fixed position, look and tilt, send the camera to its own height
    // and enable the capsule mover again.
    LockPosition({});
}

void FirstPersonController::Start() {
    _pivotHeight = _cameraPivot->LocalPosition().y;
    _capsuleMover = &Require<CapsuleMover>();
    if (_hideCursor) {
        CurrentDevice().SetCursorLocked(true);
    }
}

void FirstPersonController::Update() {
    // `Look` does not scale with time, so without this return the view would still turn while the
    // game is paused.
    if (Time::Scale() == 0) {
        return;
    }
    Move();
    if (!_isExternallyControlled && _rotation->IsActionAllowed()) {
        Look();
    }
    EaseLocks();
}

void FirstPersonController::LateUpdate() {
    _lateIsGrounded = _capsuleMover->IsGrounded();
    if (_lateIsGrounded) {
        return;
    }
    const Ray down{Owner().Position() + WorldUp * _raycastShift, -WorldUp};
    const auto ground = Physics::CastRay(down, GroundProbeLength, _groundMask, Triggers::Ignore);
    // The mover can report no ground for a body that barely hovers. The ray starts `_raycastShift`
    // above the feet, so a hit counts only if the gap below them is less than the skin width plus
    // 1 cm, though the ray reaches further.
    _lateIsGrounded =
        ground && ground->distance < _raycastShift + _capsuleMover->SkinWidth() + 0.01f;
}

void FirstPersonController::Move() {
    const bool mayMove = CanMove() && !_isExternallyControlled;
    const float speed = !mayMove ? 0 : _isRunning ? runningSpeed : walkingSpeed;
    // Saved first, because the next statement overwrites the whole vector, the vertical speed
    // included.
    float verticalSpeed = _moveDirection.y;
    _moveDirection =
        (Owner().Forward() * _verticalAxis + Owner().Right() * _horizontalAxis) * speed;
    // The saved vertical speed is not written back here, so a body whose mover is off does not
    // keep its speed of falling.
    if (!_capsuleMover->IsEnabled()) {
        return;
    }

    // A body that is still rising has just jumped, even where the probe still finds the ground.
    const bool isOnGround = (_capsuleMover->IsGrounded() || _lateIsGrounded) && verticalSpeed <= 0;
    if (isOnGround) {
        // A jump state that is still held on landing starts another jump. During a takeover the
        // speed is 0, but gravity goes on acting in the air.
        verticalSpeed = _jump && mayMove ? _jumpSpeed : 0;
    }
    // A standing body skips `Fall`, so it gathers no speed and starts from 0 when it walks off a
    // ledge.
    const float rise = isOnGround && verticalSpeed == 0 ? 0 : Fall(verticalSpeed, Time::Delta());
    _moveDirection.y = verticalSpeed;
    _capsuleMover->Move(Flattened(_moveDirection) * Time::Delta() + WorldUp * rise);
}

float FirstPersonController::Fall(float& verticalSpeed, float time) const {
    // A frame that holds the top of a jump ends there, or a slow frame would cut the jump short.
    if (verticalSpeed > 0 && verticalSpeed < _gravity * time) {
        const float rise = verticalSpeed * verticalSpeed / (2 * _gravity);
        verticalSpeed = 0;
        return rise;
    }
    // The path of a falling body, so that it rises and falls alike at every frame rate.
    const float rise = (verticalSpeed - _gravity * time * 0.5f) * time;
    // Must follow the line above, which needs the speed at the start of the frame. From 8 m/s, a
    // frame of 0.02 s rises (8 - 0.2) * 0.02 = 0.156 m and leaves 7.6 m/s.
    verticalSpeed -= _gravity * time;
    return rise;
}

void FirstPersonController::Look() {
    // A positive pitch looks down, hence the minus. From -43 degrees, an axis of 3 at speed 2
    // gives -49, held at -45 by the default limit.
    _rotationX = std::clamp(_rotationX - _lookY * _lookSpeed, -_lookXLimit, _lookXLimit);
    _cameraPivot->SetLocalRotation(AngleAxis(_rotationX, WorldRight));
    const float heading = ToEuler(Owner().Rotation()).y;
    // Built from the heading alone, so any pitch or roll that a look lock gave the body is
    // dropped.
    Owner().SetRotation(AngleAxis(heading + _lookX * _lookSpeed, WorldUp));
}

void FirstPersonController::EaseLocks() {
    // A frame of 0.02 s covers a fifth of the way that is left; one of 0.1 s or more covers all of
    // it.
    const float t = EasingFactor();
    // A followed object takes precedence over a fixed position, and its position is read anew each
    // frame.
    if (const auto pos = _lockedPosTr ? _lockedPosTr->Position() : _lockedPos) {
        Owner().SetPosition(Lerp(Owner().Position(), *pos, t));
    }
    if (_lockedLook) {
        Owner().SetRotation(Lerp(Owner().Rotation(), *_lockedLook, t));
    }
    if (_lockedTilt) {
        _cameraPivot->SetLocalRotation(Lerp(_cameraPivot->LocalRotation(), *_lockedTilt, t));
    }
    if (_lockedHeight) {
        _cameraPivot->SetLocalPosition(Lerp(_cameraPivot->LocalPosition(), *_lockedHeight, t));
    }
}

Routine FirstPersonController::ReleaseRoutine(float timer, Callback onDone, Stopper stoper) {
    while (timer > 0 && !(stoper && stoper())) {
        timer -= Time::Delta();
        co_await NextFrame{};
    }
    // The release goes before the callback, so that a takeover started by `onDone` is not undone
    // at once.
    StopControlPlayer();
    if (onDone) {
        onDone();
    }
}

}  // namespace nightlark
