// The base of what follows the tutorial's steps, and the rules that say at which steps it is on.
#pragma once

#include "engine/scene/component.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

enum class TutorialWallsActivationMode {
    ActiveBeforeStep,
    ActiveOnStep,
    ActiveFromStep,
    ActiveUntilStepCompleted,
    ActiveFromStepToStep
};

struct TutorialStepRule {
    TutorialWallsActivationMode activationMode = TutorialWallsActivationMode::ActiveOnStep;
    TutorialStep targetStep = TutorialStep::Movement;
    TutorialStep endStep = TutorialStep::Movement;  // the last step of `ActiveFromStepToStep`
    bool isOffWhenCompleted = true;

    bool Holds(const ITutorialService& tutorial) const;
    /// Reads its keys from among a view's own. Each view has its own name for the last one.
    void ReadFrom(Fields& fields, std::string_view completionKey);
};

/// Refreshes when enabled and at every change of step. Without a tutorial service it stays idle.
class TutorialView : public Component {
protected:
    void OnEnable() override;

    virtual void Refresh(const ITutorialService& tutorial) = 0;

    /// Null while it is idle.
    ITutorialService* Tutorial() const { return _tutorialService; }

private:
    ITutorialService* _tutorialService = nullptr;
};

}  // namespace nightlark
