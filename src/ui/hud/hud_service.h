// On the HUD's root: the parts that the level loader wires to the player and the services.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

// Declared ahead, so that including the HUD does not pull in the header of each part.
class GuardWakeUpTimerView;
class InteractionUIController;
class InventoryView;
class Joystick;
class MobileButton;
class MoneyView;
class SpecialItemInventoryView;
class TrapAlertUI;

// Holds references and has no behaviour of its own: the parts are bound by `Describe`, and some
// can be replaced later by a setter.
class HUDService final : public Component {
public:
    Joystick* MovementJoystick() const { return _movementJoystick.Get(); }
    Joystick* LookJoystick() const { return _lookJoystick.Get(); }
    MobileButton* ActionButton() const { return _actionButton.Get(); }
    // The return type is qualified because, inside this class, the getter's name hides the type of
    // the same name. The other getters named after their type do the same.
    nightlark::InteractionUIController* InteractionUIController() const {
        return _interactionUIController.Get();
    }
    MobileButton* ReleaseButton() const { return _releaseButton.Get(); }
    MobileButton* ThrowButton() const { return _throwButton.Get(); }
    nightlark::InventoryView* InventoryView() const { return _inventoryView.Get(); }
    nightlark::TrapAlertUI* TrapAlertUI() const { return _trapAlertUI.Get(); }
    nightlark::SpecialItemInventoryView* SpecialItemInventoryView() const {
        return _specialItemInventoryView.Get();
    }
    // Optional in `Describe`, as is the money view below.
    nightlark::GuardWakeUpTimerView* GuardWakeUpTimerView() const {
        return _guardWakeUpTimerView.Get();
    }
    nightlark::MoneyView* MoneyView() const { return _moneyView.Get(); }

    // The setters only swap the reference and raise no event. Code that has already taken a
    // pointer from the getter keeps the old part, so a replacement has to come before the wiring.
    void SetMovementJoystick(Ref<Joystick> stick) { _movementJoystick = stick; }
    void SetLookJoystick(Ref<Joystick> stick) { _lookJoystick = stick; }
    void SetActionButton(Ref<MobileButton> button) { _actionButton = button; }
    void SetInteractionUIController(Ref<nightlark::InteractionUIController> panel) {
        _interactionUIController = panel;
    }
    void SetReleaseButton(Ref<MobileButton> button) { _releaseButton = button; }
    void SetThrowButton(Ref<MobileButton> button) { _throwButton = button; }

    void Describe(Fields& fields) override;

private:
    Ref<Joystick> _movementJoystick;
    Ref<Joystick> _lookJoystick;
    Ref<MobileButton> _actionButton;
    Ref<nightlark::InteractionUIController> _interactionUIController;
    Ref<MobileButton> _releaseButton;
    Ref<MobileButton> _throwButton;
    // This part and those below have no setter and come only from `Describe`.
    Ref<nightlark::InventoryView> _inventoryView;
    Ref<nightlark::TrapAlertUI> _trapAlertUI;
    Ref<nightlark::SpecialItemInventoryView> _specialItemInventoryView;
    Ref<nightlark::GuardWakeUpTimerView> _guardWakeUpTimerView;
    Ref<nightlark::MoneyView> _moneyView;
};

}  // namespace nightlark
