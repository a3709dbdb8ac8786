// The middle of the HUD: the cursor, the focused thing's label, a hint and the progress bar.
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace nightlark {

class IInteractable;

class InteractionUIController final : public Component {
public:
    // These two leave the hint as it is.
    void ShowUI(const IInteractable& target);
    void ShowSpecialItemUI(std::string label, bool canUse);
    void ShowHint(std::string text) { _hintLabel->SetText(std::move(text)); }
    void ClearUI();

    void SetProgress(float progress);
    void HideProgress();

    void Describe(Fields& fields) override;

private:
    Ref<Text> _hintLabel;
    Ref<Image> _progressBar;
    Ref<Image> _fillBar;
    Ref<Text> _label;
    Ref<Image> _cursor;
    Sprite _defaultCursorSprite;
    Sprite _forActionCursorSprite;
};

}  // namespace nightlark
