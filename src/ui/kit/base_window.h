// A modal window that pops up over a dimmed screen, on unscaled time.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/tween/tween.h"

namespace nightlark {

/// Its object stays active: a closed window is a deactivated UI group. A subclass that overrides
/// `Describe` or `OnCreate` calls this class's as well.
class BaseWindow : public Component {
public:
    virtual void Open();
    virtual void Close();
    /// From `Open` until a `Close` has faded it out.
    bool IsOpen() const;

    /// A duration of 0 or less means the default.
    void AnimateScaleIn(float duration);
    void AnimateScaleOut(float duration);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void FadeOutBackground();

    Ref<UiGroup> _uiGroup;
    Ref<Image> _backgroundImage;
    Ref<Object> _childPanel;
    float _defaultDuration = 0.3f;  // seconds
    float _backgroundTargetAlpha = 0;
    Tween _backgroundTween;
    Tween _panelTween;
};

}  // namespace nightlark
