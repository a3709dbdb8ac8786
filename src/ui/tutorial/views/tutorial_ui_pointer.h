// Shows a pointer on the interface during some steps, and can keep it on a control.
#pragma once

#include "engine/canvas/ui_rect.h"
#include "ui/tutorial/views/tutorial_view.h"

namespace nightlark {

class TutorialUiPointer final : public TutorialView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Refresh(const ITutorialService& tutorial) override;

    void Place();

    Ref<Object> _pointerRoot;
    TutorialStepRule _rule;
    bool _followTarget = false;
    Ref<UiRect> _target;
    Ref<UiRect> _pointerRect;
    Vec2 _offset;  // interface units
};

}  // namespace nightlark
