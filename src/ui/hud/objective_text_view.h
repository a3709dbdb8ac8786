// The objective banner. Each new text wipes in while the icon jumps and spins, on game time.
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/tween/tween.h"

namespace nightlark {

class ObjectiveTextView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAnimations(); }

    void Show(const std::string& text);
    void Hide();
    void PlayTextAnimation(const std::string& text);
    void PlayIconAnimation();
    void StopAnimations();
    void RestoreIcon();

    Ref<Object> _root;
    Ref<Text> _text;
    Ref<Image> _fillImage;
    float _fillOutDuration = 0.15f;  // seconds
    float _fillInDuration = 0.25f;   // seconds
    Ease _fillOutEase = Ease::InQuad;
    Ease _fillInEase = Ease::OutQuad;
    Ref<UiRect> _icon;
    float _iconJumpHeight = 35;       // interface units
    float _iconJumpDuration = 0.25f;  // seconds up, and as many down
    int _iconSpinCount = 2;
    float _iconSpinDuration = 0.55f;  // seconds
    Ease _iconJumpEase = Ease::OutQuad;
    Ease _iconReturnEase = Ease::InQuad;
    Ease _iconSpinEase = Ease::OutCubic;
    Tween _textSequence;
    Tween _iconSequence;
    Vec2 _iconIdlePosition;
    Quat _iconIdleRotation;
};

}  // namespace nightlark
