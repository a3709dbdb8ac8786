// The standard button: it clicks when a finger that pressed it is lifted on it.
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace nightlark {

class Button : public Component, public IPointerHandler {
public:
    Event<> Clicked;

    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Multiplies the colour of the image on its object.
    Color Tint() const;

    void Describe(Fields& fields) override;

protected:
    virtual void OnClick() { Clicked.Raise(); }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override { _isPressed = false; }

    bool _interactable = true;
    Color _pressedTint{0.7f, 0.7f, 0.7f, 1};
    Color _disabledTint{0.7f, 0.7f, 0.7f, 0.6f};
    bool _isPressed = false;
};

}  // namespace nightlark
