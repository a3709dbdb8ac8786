// The head of one of the computer's tabs. It grows when it is selected, on unscaled time.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nightlark {

class ComputerTabView final : public Component {
public:
    void Select();
    void Deselect() { AnimateHeight(_normalHeight); }
    void SelectInstant();
    void DeselectInstant();
    void AnimateHeight(float target);

    void Describe(Fields& fields) override;

private:
    void BringToFrontIfWanted();
    float CurrentHeight() const;
    void SetHeight(float height);

    float _normalHeight = 48;    // interface units
    float _selectedHeight = 68;  // interface units
    float _duration = 0.18f;     // seconds
    Ease _ease = Ease::OutBack;
    bool _bringSelectedToFront = true;
    Tween _heightTween;
};

}  // namespace nightlark
