/*
 * Opens and closes a window through its UI group. Opening activates the group at once, then fades
 * the background in while the panel scales up. Closing shrinks the panel, fades the background out
 * and deactivates the group last, so the window goes on blocking touches until then. `Open` kills
 * both tweens first, which calls off a close in progress.
 */
#include "ui/kit/base_window.h"

#include "engine/canvas/ui_tweens.h"
#include "ui/kit/ui_group_extensions.h"

namespace nightlark {

void BaseWindow::Describe(Fields& fields) {
    fields.Optional("uiGroup", _uiGroup);
    fields.Optional("backgroundImage", _backgroundImage);
    fields.Optional("childPanel", _childPanel);
    fields.Optional("defaultDuration", _defaultDuration);
}

void BaseWindow::OnCreate() {
    if (!_uiGroup) {
        _uiGroup = &Require<UiGroup>();
    }
    if (_backgroundImage) {
        // The template's own alpha is the goal of the fade. It is read here because `Open` sets
        // the image's alpha to 0.
        _backgroundTargetAlpha = _backgroundImage->Alpha();
    }
}

void BaseWindow::Open() {
    _backgroundTween.Kill();
    _panelTween.Kill();
    UiGroupExtensions::Activate(*_uiGroup);
    if (_backgroundImage) {
        _backgroundImage->SetAlpha(0);
        _backgroundTween =
            TweenFade(*_backgroundImage, _backgroundTargetAlpha, _defaultDuration).OnUnscaledTime();
    }
    AnimateScaleIn(0);
}

bool BaseWindow::IsOpen() const {
    return !UiGroupExtensions::IsDeactivated(*_uiGroup);
}

void BaseWindow::Close() {
    AnimateScaleOut(0);
}

void BaseWindow::AnimateScaleIn(float duration) {
    if (!_childPanel) {
        return;
    }
    _panelTween.Kill();
    _childPanel->SetLocalScale(Vec3(0));
    _panelTween = TweenScale(*_childPanel, Vec3(1), duration > 0 ? duration : _defaultDuration)
                      .SetEase(Ease::OutBack)
                      .OnUnscaledTime();
}

void BaseWindow::AnimateScaleOut(float duration) {
    _panelTween.Kill();
    if (!_childPanel) {
        FadeOutBackground();
        return;
    }
    _childPanel->SetLocalScale(Vec3(1));
    // Closing takes half the default: 0.15 s of 0.3 s for the panel, then as long again for the
    // background.
    _panelTween = TweenScale(*_childPanel, Vec3(0), duration > 0 ? duration : _defaultDuration / 2)
                      .SetEase(Ease::Linear)
                      .OnUnscaledTime()
                      .OnComplete([self = Ref(this)] {
                          // The window may be gone when the tween completes.
                          if (self) {
                              self->FadeOutBackground();
                          }
                      });
}

void BaseWindow::FadeOutBackground() {
    // Holds the group, not the window, so it does not depend on the window still being there when
    // the fade ends.
    const auto deactivate = [group = _uiGroup] {
        if (group) {
            UiGroupExtensions::Deactivate(*group);
        }
    };
    _backgroundTween.Kill();
    if (!_backgroundImage) {
        deactivate();
        return;
    }
    _backgroundTween = TweenFade(*_backgroundImage, 0, _defaultDuration / 2)
                           .OnUnscaledTime()
                           .OnComplete(deactivate);
}

}  // namespace nightlark
