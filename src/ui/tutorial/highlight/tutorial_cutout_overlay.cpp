/*
 * Draws a dimming image with a hole over a target control and lets touches through only there.
 * Show stores the target, and LateUpdate measures it again each frame, so the hole keeps up with
 * movement. UpdateCutout feeds the same padded rectangle to the touch test, the frame and the
 * material.
 */
#include "ui/tutorial/highlight/tutorial_cutout_overlay.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/device/device.h"

namespace nightlark {

void TutorialCutoutOverlay::Describe(Fields& fields) {
    fields.Optional("overlayImage", _overlayImage);
    fields.Optional("frame", _frame);
    fields.Optional("padding", _padding);
    fields.Optional("softness", _softness);
}

void TutorialCutoutOverlay::OnCreate() {
    if (!_overlayImage) {
        Log::Error("[TutorialCutoutOverlay] Overlay Image is not assigned.");
        SetEnabled(false);
        return;
    }
    _overlayImage->SetCatchesTouches(true);
    // The image may outlive this component, so the test holds a Ref and catches every touch once
    // that is empty.
    _overlayImage->SetHitTest(
        [self = Ref(this)](Vec2 point) { return !self || self->Catches(point); });
    Hide();
}

void TutorialCutoutOverlay::Show(UiRect& target) {
    if (!_overlayImage) {
        return;
    }
    // Only the step from hidden to shown cancels presses. The highlight controller calls Show
    // every frame, and cancelling each time would also break a press on the highlighted control.
    if (!_target) {
        // A thumb that stays on a stick would go on walking under the dim.
        CancelHeldPresses();
    }
    _target = &target;
    _overlayImage->Owner().SetActive(true);
    UpdateCutout();
}

void TutorialCutoutOverlay::Hide() {
    _target = nullptr;
    if (_overlayImage) {
        _overlayImage->Owner().SetActive(false);
    }
}

void TutorialCutoutOverlay::LateUpdate() {
    if (_target && _overlayImage) {
        UpdateCutout();
    }
}

void TutorialCutoutOverlay::UpdateCutout() {
    const Rect target = _target->ScreenRect();
    // Padding is added on all sides: a target at (100, 200) sized 80 by 40, with padding 20, gives
    // (80, 180) and 120 by 80.
    _clickableScreenRect = {target.min - _padding, target.size + 2 * _padding};
    if (_frame) {
        // The rectangle is in screen pixels, while SetSize takes canvas units.
        _frame->SetSize(_clickableScreenRect.size / Canvas::ScaleFactor());
        _frame->SetScreenPosition(_clickableScreenRect.Center());
    }

    const Vec2 screen = CurrentDevice().Screen().size;
    auto& parameters = _overlayImage->Material().parameters;
    // The material takes fractions of the screen: a centre at x 540 on a width of 1080 becomes
    // 0.5.
    parameters["_CutoutCenter"] = {_clickableScreenRect.Center() / screen, 0, 0};
    parameters["_CutoutSize"] = {_clickableScreenRect.size / screen, 0, 0};
    parameters["_Softness"] = {_softness, 0, 0, 0};
}

}  // namespace nightlark
