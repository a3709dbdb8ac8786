// Dims the screen and swallows touches everywhere but in a hole around one control.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"

namespace nightlark {

class TutorialCutoutOverlay final : public Component {
public:
    /// The hole follows the target from now on.
    void Show(UiRect& target);
    void Hide();

    bool Catches(Vec2 screenPoint) const {
        return !_target || !_clickableScreenRect.Contains(screenPoint);
    }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    void UpdateCutout();

    Ref<Image> _overlayImage;
    Ref<UiRect> _frame;       // laid over the hole, to carry a ring or a finger
    float _padding = 20;      // pixels
    float _softness = 0.01f;  // a fraction of the screen
    Ref<UiRect> _target;
    Rect _clickableScreenRect;
};

}  // namespace nightlark
