// Tells the tutorial when the tools list is opened.
#pragma once

#include "ui/kit/fill_toggle_animator.h"

namespace nightlark {

class TutorialSpecialItemsDropdownReporter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<FillToggleAnimator> _toggleAnimator;  // by default, the one on its own object
};

}  // namespace nightlark
