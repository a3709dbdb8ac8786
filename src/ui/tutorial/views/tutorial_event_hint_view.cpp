/*
 * Shows its view while the step rule holds and the hiding event has not been reported, checking
 * again when that event arrives.
 */
#include "ui/tutorial/views/tutorial_event_hint_view.h"

namespace nightlark {

void TutorialEventHintView::Describe(Fields& fields) {
    fields.Optional("viewRoot", _viewRoot);
    fields.Optional("visibleOnStep", _rule.targetStep);
    fields.Optional("hideOnEvent", _hideOnEvent);
    fields.Optional("hideWhenTutorialCompleted", _rule.isOffWhenCompleted);
}

void TutorialEventHintView::OnEnable() {
    TutorialView::OnEnable();
    // Without a `viewRoot`, `Refresh` can switch off this very object, so its state is checked
    // before listening.
    if (Tutorial() && IsActiveAndEnabled()) {
        ListenWhileEnabled(Tutorial()->EventReported, [this](TutorialEventType event) {
            if (event == _hideOnEvent) {
                Refresh(*Tutorial());
            }
        });
    }
}

void TutorialEventHintView::Refresh(const ITutorialService& tutorial) {
    (_viewRoot ? *_viewRoot : Owner())
        .SetActive(_rule.Holds(tutorial) && !tutorial.HasReported(_hideOnEvent));
}

}  // namespace nightlark
