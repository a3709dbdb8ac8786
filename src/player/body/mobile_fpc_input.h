// The touch feeder: it drives the body from the two sticks and the keys, and relays three buttons.
#pragma once

#include "player/body/controllable.h"
#include "player/sticks/joystick.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

class ITutorialService;

class MobileFPCInput final : public Component {
public:
    // Each is raised when its button is released.
    Event<> ActionPressed;
    Event<> ReleasePressed;
    Event<> ThrowPressed;

    void Initialize(Joystick& movementJoystick, Joystick& lookJoystick, MobileButton& actionButton,
                    MobileButton& releaseButton, MobileButton& dropButton,
                    ITutorialService& tutorialService);

    MobileButton* ActionButton() const { return _actionButton.Get(); }
    void SetActionButton(MobileButton* button) { _actionButton = button; }
    /// How far the sticks and keys were pushed in the last frame.
    float Movement() const { return _movement; }
    float Rotation() const { return _rotation; }

    void PlayAction() { ActionPressed.Raise(); }
    void PlayRelease() { ReleasePressed.Raise(); }
    void PlayThrow() { ThrowPressed.Raise(); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { BindButtons(); }
    void Update() override;
    void OnDisable() override;

    void BindButtons();
    void Drive(Vec2 move, Vec2 look, bool jump);
    void ReportFirstUse();

    Ref<Controllable> _controller;
    float _lookSens = 1;
    ControlNames _names;

    Ref<Joystick> _movementJoystic;
    Ref<Joystick> _lookJoystic;
    Ref<MobileButton> _actionButton;
    Ref<MobileButton> _releaseButton;
    Ref<MobileButton> _throwButton;
    ITutorialService* _tutorialService = nullptr;
    Vec2 _look;  // smoothed
    float _movement = 0;
    float _rotation = 0;
    bool _movementReported = false;
    bool _rotationReported = false;
};

}  // namespace nightlark
