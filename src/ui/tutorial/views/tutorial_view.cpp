/*
 * Answers whether a step rule holds for the tutorial's progress and makes views ask again as it
 * moves. `OnEnable` finds the service, and the listener it adds passes that service to the derived
 * view's `Refresh`.
 */
#include "ui/tutorial/views/tutorial_view.h"

#include "core/services/service_locator.h"

namespace nightlark {

bool TutorialStepRule::Holds(const ITutorialService& tutorial) const {
    // Completion overrides the mode, so `ActiveFromStep` doesn't stay on after the tutorial ends.
    if (tutorial.IsCompleted() && isOffWhenCompleted) {
        return false;
    }
    const TutorialStep step = tutorial.CurrentStep();
    switch (activationMode) {
        case TutorialWallsActivationMode::ActiveBeforeStep:
            return step < targetStep;
        case TutorialWallsActivationMode::ActiveOnStep:
            return step == targetStep;
        case TutorialWallsActivationMode::ActiveFromStep:
            return step >= targetStep;
        case TutorialWallsActivationMode::ActiveUntilStepCompleted:
            return step <= targetStep;
        case TutorialWallsActivationMode::ActiveFromStepToStep:
            // Both ends count: from step 2 to step 4 holds at 2, 3 and 4, and an end before the
            // target never holds.
            return step >= targetStep && step <= endStep;
    }
    return false;
}

void TutorialStepRule::ReadFrom(Fields& fields, std::string_view completionKey) {
    fields.Optional("activationMode", activationMode);
    fields.Optional("targetStep", targetStep);
    fields.Optional("endStep", endStep);
    fields.Optional(completionKey, isOffWhenCompleted);
}

void TutorialView::OnEnable() {
    _tutorialService = ServiceLocator::Container().Single<ITutorialService>();
    if (_tutorialService) {
        ListenWhileEnabled(_tutorialService->StepChanged,
                           [this](TutorialStep /*step*/) { Refresh(*_tutorialService); });
        // The event reports later changes, so the present step is applied here.
        Refresh(*_tutorialService);
    }
}

}  // namespace nightlark
