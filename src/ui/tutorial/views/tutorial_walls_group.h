// Colliders that bar the way during some steps.
#pragma once

#include <vector>

#include "ui/tutorial/views/tutorial_view.h"

namespace nightlark {

class TutorialWallsGroup final : public TutorialView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Refresh(const ITutorialService& tutorial) override;

    std::vector<Ref<Collider>> _wallColliders;  // by default, all those on and under its object
    TutorialStepRule _rule{TutorialWallsActivationMode::ActiveBeforeStep};
};

}  // namespace nightlark
