// Shows a hint in the world during some steps.
#pragma once

#include "ui/tutorial/views/tutorial_view.h"

namespace nightlark {

class TutorialWorldHint final : public TutorialView {
public:
    void Describe(Fields& fields) override {
        fields.Optional("viewRoot", _viewRoot);
        _rule.ReadFrom(fields, "hideWhenTutorialCompleted");
    }

private:
    void Refresh(const ITutorialService& tutorial) override {
        (_viewRoot ? *_viewRoot : Owner()).SetActive(_rule.Holds(tutorial));
    }

    Ref<Object> _viewRoot;
    TutorialStepRule _rule;
};

}  // namespace nightlark
