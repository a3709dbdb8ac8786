// The game's touch button: it darkens and shrinks under the finger and springs back.
#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/text.h"

namespace nightlark {

/// Needs an image on its object. It animates on unscaled time.
class MobileButton final : public Component, public IPointerHandler {
public:
    Event<> PointerDown;
    /// The click: the finger that pressed the button was lifted, wherever that was.
    Event<> PointerUp;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _isPressed; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override;

    /// False when the button has no image.
    bool Initialize();
    void ReturnToIdle();
    void ResetPressedState();
    void UpdateLook();
    void SetOverlay(Color color);
    void ChangeScale(float target, float duration, bool pressed);

    Color _pressedOverlayColor{0, 0, 0, 0.2f};
    Color _disabledOverlayColor{0, 0, 0, 0.45f};
    float _colorTweenDuration = 0.2f;  // seconds
    float _overlayPixelsPerUnitMultiplier = 1;
    // How much of the overlay's strength the words take, icons and all, from 0 to 1: less where
    // the overlay is strong enough to turn the face grey, and would drown the label with it.
    float _labelDimming = 1;
    float _pressedScale = 0.87f;
    float _pressTweenDuration = 0.1f;     // seconds
    float _releaseTweenDuration = 0.65f;  // seconds
    bool _interactable = true;
    Ref<Image> _baseImage;
    Ref<Image> _overlay;
    std::vector<Ref<Text>> _words;  // over the overlay, and veiled with it by `_labelDimming`
    Vec3 _defaultScale{1};
    bool _isInitialized = false;
    bool _isPressed = false;
};

}  // namespace nightlark
