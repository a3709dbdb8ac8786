// The standard toggle: a button that each click switches on or off.
#pragma once

#include "engine/canvas/button.h"

namespace nightlark {

class Toggle final : public Button {
public:
    /// Raised with the new state, whether a click or `SetOn` changed it.
    Event<bool> Changed;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { ShowState(); }
    void OnClick() override;
    void ShowState();

    bool _isOn = false;
    Ref<Object> _onView;
    Ref<Object> _offView;
};

}  // namespace nightlark
