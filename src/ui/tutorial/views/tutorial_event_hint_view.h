// Shows a hint during one step, until an event has been reported.
#pragma once

#include "ui/tutorial/views/tutorial_view.h"

namespace nightlark {

class TutorialEventHintView final : public TutorialView {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Refresh(const ITutorialService& tutorial) override;

    Ref<Object> _viewRoot;
    TutorialStepRule _rule;
    TutorialEventType _hideOnEvent = TutorialEventType::MovementUsed;
};

}  // namespace nightlark
