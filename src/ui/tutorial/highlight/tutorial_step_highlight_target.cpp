/*
 * Ties a rectangle to one tutorial step and key, and works out afresh on each call whether it can
 * be highlighted.
 */
#include "ui/tutorial/highlight/tutorial_step_highlight_target.h"

#include "ui/kit/ui_group_extensions.h"

namespace nightlark {
namespace {

// Climbs from the object to the root: one deactivated group at any level is enough, and an object
// without a group simply passes the question to its parent.
bool IsUnderDeactivatedGroup(const Object& object) {
    const auto* group = object.Find<UiGroup>();
    return (group && UiGroupExtensions::IsDeactivated(*group)) ||
           (object.Parent() && IsUnderDeactivatedGroup(*object.Parent()));
}

}  // namespace

void TutorialStepHighlightTarget::Describe(Fields& fields) {
    fields.Optional("step", _step);
    fields.Optional("key", _key);
    fields.Optional("target", _target);
}

void TutorialStepHighlightTarget::Construct(TutorialStep step, TutorialHighlightKey key,
                                            UiRect* target) {
    _step = step;
    _key = key;
    _target = target;
    _isHighlightEnabled = true;
    SetEnabled(true);
}

void TutorialStepHighlightTarget::DisableHighlight() {
    // Kept apart from the enabled state, so enabling the component again does not undo this;
    // `Construct` does.
    _isHighlightEnabled = false;
    SetEnabled(false);
}

bool TutorialStepHighlightTarget::IsAvailable() const {
    return _isHighlightEnabled && IsEnabled() && Owner().IsActive() && Target() &&
           !IsUnderDeactivatedGroup(Owner());
}

}  // namespace nightlark
