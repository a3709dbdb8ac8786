/*
 * Sets an object's visibility from a step rule while the tutorial runs, and from a fixed choice
 * once it is completed.
 */
#include "ui/tutorial/views/tutorial_step_object_visibility.h"

#include "ui/kit/optional_parts.h"

namespace nightlark {

void TutorialStepObjectVisibility::Describe(Fields& fields) {
    fields.Optional("targetObject", _targetObject);
    fields.Optional("targetStep", _targetStep);
    fields.Optional("activationMode", _activationMode);
    fields.Optional("keepVisibleAfterTutorialCompleted", _keepVisibleAfterTutorialCompleted);
}

void TutorialStepObjectVisibility::Refresh(const ITutorialService& tutorial) {
    // The cast relies on both enums listing these modes in the same order.
    const TutorialStepRule rule{static_cast<TutorialWallsActivationMode>(_activationMode),
                                _targetStep};
    // After completion the step is no guide, as it may still read `Movement`.
    SetActive(_targetObject,
              tutorial.IsCompleted() ? _keepVisibleAfterTutorialCompleted : rule.Holds(tutorial));
}

}  // namespace nightlark
