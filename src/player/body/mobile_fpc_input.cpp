#include "player/body/mobile_fpc_input.h"

#include "engine/device/input.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

constexpr float LeastUse = 0.01f;
// A swipe gives the finger's motion in one frame, which shrinks as the frames grow shorter. This is
// a hundredth a frame at 60 Hz.
constexpr float LeastSwipeRate = LeastUse * 60;  // a second

}  // namespace

void MobileFPCInput::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    fields.Optional("lookSens", _lookSens);
    _names.Describe(fields);
}

void MobileFPCInput::Initialize(Joystick& movementJoystick, Joystick& lookJoystick,
                                MobileButton& actionButton, MobileButton& releaseButton,
                                MobileButton& dropButton, ITutorialService& tutorialService) {
    _movementJoystic = &movementJoystick;
    _lookJoystic = &lookJoystick;
    _actionButton = &actionButton;
    _releaseButton = &releaseButton;
    _throwButton = &dropButton;
    BindButtons();
    _tutorialService = &tutorialService;
}

void MobileFPCInput::Update() {
    if (!_movementJoystic || !_lookJoystic) {
        return;
    }
    Vec2 keys{Input::Axis(_names.horizontalAxisName), Input::Axis(_names.verticalAxisName)};
    bool jump = Input::IsButtonHeld(_names.jumpStateName);
    // The keys stand in for the move stick, so they are dead where a finger could not reach it:
    // under a window, the tutorial's dim or the loading curtain. Walking under a window would reach
    // the spots that open the others.
    if ((keys != Vec2(0) || jump) && !_movementJoystic->IsWithinReach()) {
        keys = {};
        jump = false;
    }
    const Vec2 stick = _movementJoystic->Direction();
    _look = Lerp(_look, _lookJoystic->Direction(), EasingFactor());
    _rotation = glm::length(_lookJoystic->Direction());
    _movement = glm::length(keys) + glm::length(stick);

    const Vec2 move{keys.x != 0 ? keys.x : stick.x, keys.y != 0 ? keys.y : stick.y};
    Drive(move, _look * _lookSens, jump);
    ReportFirstUse();
}

void MobileFPCInput::OnDisable() {
    Drive({}, {}, false);
}

void MobileFPCInput::BindButtons() {
    if (_actionButton && _releaseButton && _throwButton) {
        ListenWhileEnabled(_actionButton->PointerUp, [this] { PlayAction(); });
        ListenWhileEnabled(_releaseButton->PointerUp, [this] { PlayRelease(); });
        ListenWhileEnabled(_throwButton->PointerUp, [this] { PlayThrow(); });
    }
}

void MobileFPCInput::Drive(Vec2 move, Vec2 look, bool jump) {
    _controller->SetAxis(_names.horizontalAxisName, move.x);
    _controller->SetAxis(_names.verticalAxisName, move.y);
    _controller->SetAxis(_names.lookXAxisName, look.x);
    _controller->SetAxis(_names.lookYAxisName, look.y);
    _controller->SetState(_names.jumpStateName, jump);
    _controller->SetState(_names.runStateName, false);
}

void MobileFPCInput::ReportFirstUse() {
    if (_movement > LeastUse && !std::exchange(_movementReported, true)) {
        _tutorialService->Report(TutorialEventType::MovementUsed);
    }
    const float leastRotation =
        _lookJoystic->FollowsMotion() ? LeastSwipeRate * Time::UnscaledDelta() : LeastUse;
    if (_rotation > leastRotation && !std::exchange(_rotationReported, true)) {
        _tutorialService->Report(TutorialEventType::CameraRotated);
    }
}

}  // namespace nightlark
