/*
 * Turns pointer events into a press and a click, and animates the button's scale and a tinted
 * overlay to match. `Initialize` builds the overlay once, and the entry points call it again in
 * case they run first. Listeners are told before the look changes, and the look then follows only
 * if the button is still alive and interactable.
 */
#include "ui/kit/mobile_button.h"

#include <algorithm>

#include "engine/canvas/ui_tweens.h"
#include "engine/scene/world.h"

namespace nightlark {
namespace {

// Black like the default overlay colours, so fading between them changes only the alpha.
constexpr Color Clear{0, 0, 0, 0};

}  // namespace

void MobileButton::Describe(Fields& fields) {
    fields.Optional("pressedOverlayColor", _pressedOverlayColor);
    fields.Optional("disabledOverlayColor", _disabledOverlayColor);
    fields.Optional("colorTweenDuration", _colorTweenDuration);
    fields.Optional("overlayPixelsPerUnitMultiplier", _overlayPixelsPerUnitMultiplier);
    fields.Optional("labelDimming", _labelDimming);
    fields.Optional("pressedScale", _pressedScale);
    fields.Optional("pressTweenDuration", _pressTweenDuration);
    fields.Optional("releaseTweenDuration", _releaseTweenDuration);
    fields.Optional("interactable", _interactable);
    fields.Optional("onPointerDownEvent", PointerDown);
    fields.Optional("onPointerUpEvent", PointerUp);
}

bool MobileButton::Initialize() {
    // Only success is remembered: a button without an image tries again, and logs again, on the
    // next call.
    if (_isInitialized) {
        return true;
    }
    _baseImage = Find<Image>();
    // A scale shorter than about 0.00001 would become the resting size and keep the button
    // invisible, so it is replaced by 1.
    if (glm::dot(Owner().LocalScale(), Owner().LocalScale()) < 1e-10f) {
        Owner().SetLocalScale(Vec3(1));
    }
    _defaultScale = Owner().LocalScale();
    if (!_baseImage) {
        Log::Error("MobileButton requires Image component.");
        return false;
    }

    if (Object* overlay = Owner().FindChild("Overlay")) {
        _overlay = &overlay->Require<Image>();
    } else {
        // Takes the face's sprite and aspect so that the tint covers the same shape. An overlay
        // from the template keeps its own.
        _overlay = &CreateObject("Overlay", &Owner()).Add<Image>();
        _overlay->SetSprite(_baseImage->Sprite());
        _overlay->SetKeepsAspect(_baseImage->KeepsAspect());
    }
    // Over the face and its pictures, which dim with it, and under its words and what is drawn
    // after them, which would lose their contrast beneath a veil that turns the face grey. The
    // words are veiled on their own, icons and letters alike. What lies over what keeps the order
    // it was given.
    std::vector<Object*> children;
    // Works on a copy, because the moves below reorder the object's own list of children.
    std::ranges::copy_if(Owner().Children(), std::back_inserter(children),
                         [&](const Object* child) { return child != &_overlay->Owner(); });
    // Finds the first child with text in it; that child and those after it go above the overlay.
    // Picture, label, badge becomes picture, overlay, label, badge. With no text the overlay ends
    // up on top.
    const auto words = std::ranges::find_if(children, [](const Object* child) {
        return child->FindInChildren<Text>(Inactive::Include) != nullptr;
    });
    _overlay->Owner().MoveToLastSibling();
    std::for_each(words, children.end(), [&](Object* child) {
        child->MoveToLastSibling();
        for (Text* text : child->FindAllInChildren<Text>(Inactive::Include)) {
            _words.emplace_back(text);
        }
    });
    _overlay->SetCatchesTouches(false);
    _overlay->SetPixelsPerUnitMultiplier(_overlayPixelsPerUnitMultiplier);
    _overlay->SetColor(Clear);
    _isInitialized = true;
    return true;
}

void MobileButton::OnEnable() {
    if (Initialize()) {
        ResetPressedState();
        UpdateLook();
    }
}

void MobileButton::SetInteractable(bool interactable) {
    const bool hasLook = Initialize();
    // The exchange comes first, so the new value is stored even when there is no look to update
    // yet.
    if (std::exchange(_interactable, interactable) == interactable || !hasLook) {
        return;
    }
    // Switching off in mid-press ends the press without a click, since `OnPointerUp` ignores a
    // button that is not interactable.
    if (!interactable) {
        ResetPressedState();
    }
    UpdateLook();
}

void MobileButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (!Initialize() || !_interactable) {
        return;
    }
    PointerDown.Raise();
    // A listener may have destroyed the button or switched it off, and then its look is settled.
    if (IsAlive() && _interactable) {
        _isPressed = true;
        SetOverlay(_pressedOverlayColor);
        ChangeScale(_pressedScale, _pressTweenDuration, true);
    }
}

void MobileButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (!Initialize() || !_interactable) {
        return;
    }
    PointerUp.Raise();
    if (IsAlive() && _interactable) {
        ReturnToIdle();
    }
}

// Ends the press as a release does, but without raising `PointerUp`.
void MobileButton::OnPointerCancel() {
    if (_isPressed) {
        ReturnToIdle();
    }
}

void MobileButton::ReturnToIdle() {
    _isPressed = false;
    SetOverlay(Clear);
    ChangeScale(1, _releaseTweenDuration, false);
}

// Snaps the scale back with no animation. The overlay keeps whatever colour its tween had reached,
// so both callers go on to `UpdateLook`.
void MobileButton::ResetPressedState() {
    _isPressed = false;
    KillTweens(Owner());
    Owner().SetLocalScale(_defaultScale);
    KillTweens(*_overlay);
}

void MobileButton::UpdateLook() {
    SetOverlay(_interactable ? Clear : _disabledOverlayColor);
}

void MobileButton::SetOverlay(Color color) {
    KillTweens(*_overlay);
    // Runs at each step of the tween, so words and overlay fade together. An overlay alpha of 0.2
    // with a dimming of 0.5 veils the words at 0.1.
    const auto dim = [this](Color veil) {
        _overlay->SetColor(veil);
        for (const Ref<Text>& words : _words) {
            if (words) {
                words->SetVeil(veil.WithAlpha(veil.a * _labelDimming));
            }
        }
    };
    // Starts from the overlay's present colour, so a fade that was cut short goes on without a
    // jump.
    TweenProperty(
        *_overlay, [this] { return _overlay->Color(); }, dim, color, _colorTweenDuration)
        .OnUnscaledTime();
}

void MobileButton::ChangeScale(float target, float duration, bool pressed) {
    KillTweens(Owner());
    // The target is a share of the resting scale: 0.87 on a scale of 2 gives 1.74. The release
    // easing overshoots before it settles.
    TweenScale(Owner(), _defaultScale * target, duration)
        .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
        .OnUnscaledTime();
}

}  // namespace nightlark
