// Asks for a control to be the one spot left undimmed during a tutorial step.
#pragma once

#include "core/static_data/enums.h"
#include "engine/canvas/ui_rect.h"
#include "ui/tutorial/tutorial_step.h"

namespace nightlark {

class TutorialStepHighlightTarget final : public Component {
public:
    void Construct(TutorialStep step, TutorialHighlightKey key, UiRect* target);
    void DisableHighlight();

    TutorialStep Step() const { return _step; }
    TutorialHighlightKey Key() const { return _key; }
    /// The rectangle it was given, or else its own.
    UiRect* Target() const { return _target ? _target.Get() : Find<UiRect>(); }
    /// False inside a closed window, where the control cannot be reached.
    bool IsAvailable() const;

    void Describe(Fields& fields) override;

private:
    TutorialStep _step = TutorialStep::Movement;
    TutorialHighlightKey _key = TutorialHighlightKey::None;
    Ref<UiRect> _target;
    bool _isHighlightEnabled = true;
};

}  // namespace nightlark
