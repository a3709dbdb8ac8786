// Shows an object before, on or from a step, and either keeps or drops it after the tutorial.
#pragma once

#include "ui/tutorial/views/tutorial_view.h"

namespace nightlark {

/// The first three of `TutorialWallsActivationMode`.
enum class TutorialObjectActivationMode { ActiveBeforeStep, ActiveOnStep, ActiveFromStep };

class TutorialStepObjectVisibility final : public TutorialView {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(const ITutorialService& tutorial) override;

    Ref<Object> _targetObject;
    TutorialStep _targetStep = TutorialStep::Movement;
    TutorialObjectActivationMode _activationMode = TutorialObjectActivationMode::ActiveFromStep;
    bool _keepVisibleAfterTutorialCompleted = true;
};

}  // namespace nightlark
