// An on-screen button that holds a named virtual button down.
#pragma once

#include <string>

#include "engine/canvas/pointer.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"

namespace nightlark::kit {

class UIButton final : public Component, public IPointerHandler {
public:
    /// Raised at the press.
    Event<> onClick;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event) override;
    /// The virtual button goes up only if the finger is still on this one.
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override;
    void OnPointerEnter() override { _entered = true; }
    void OnPointerExit() override { _entered = false; }

    Key _key = Key::Other;
    std::string _btnName;  // the key's name when left out
    bool _inEditor = false;
    bool _down = false;
    bool _entered = false;
};

/// A marker without behaviour.
class SkipUIBlocking final : public Component {};

}  // namespace nightlark::kit
