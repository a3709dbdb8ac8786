// A two-state switch that shows one object when on and another when off.
#pragma once

#include "engine/canvas/button.h"

namespace nightlark {

class CustomToggle final : public Component {
public:
    Event<bool> Changed;

    void Toggle() { SetState(!_isOn); }
    /// Raises `Changed` even when the state stays the same.
    void SetState(bool isOn);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowState();

    Ref<Button> _button;
    Ref<Object> _enabledObject;
    Ref<Object> _disabledObject;
    bool _isOn = false;
};

}  // namespace nightlark
