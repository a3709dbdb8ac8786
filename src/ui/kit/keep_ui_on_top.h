// Keeps an interface object drawn above its siblings.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class KeepUiOnTop final : public Component {
public:
    // The last sibling is drawn on top, but only until another is moved or added after it.
    void BringToFront() { Owner().MoveToLastSibling(); }

    void Describe(Fields& fields) override {
        fields.Optional("applyWhenEnabled", _applyWhenEnabled);
        fields.Optional("applyEveryFrame", _applyEveryFrame);
    }

private:
    void OnEnable() override {
        if (_applyWhenEnabled) {
            BringToFront();
        }
    }

    // Runs late in the frame, to come after reordering done in ordinary updates.
    void LateUpdate() override {
        if (_applyEveryFrame) {
            BringToFront();
        }
    }

    // By default the object moves once per enabling, not every frame.
    bool _applyWhenEnabled = true;
    bool _applyEveryFrame = false;
};

}  // namespace nightlark
