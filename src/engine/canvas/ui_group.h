// Fades an interface object together with everything under it, and switches their touches off.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class UiGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// The controls in a group that is not interactable hear nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Touches pass through a group that does not block them.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

    void Describe(Fields& fields) override {
        fields.Optional("alpha", _alpha);
        fields.Optional("interactable", _interactable);
        fields.Optional("blocksTouches", _blocksTouches);
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksTouches = true;
};

}  // namespace nightlark
