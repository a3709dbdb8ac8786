/*
 * Points the cutout overlay at the control for the current tutorial step, and hides it if there is
 * none. While the tutorial runs, LateUpdate repeats the search each frame, so markers that appear
 * or become unavailable are noticed.
 */
#include "ui/tutorial/highlight/tutorial_highlight_controller.h"

#include "engine/scene/world.h"
#include "ui/tutorial/highlight/tutorial_step_highlight_target.h"

namespace nightlark {

void TutorialHighlightController::Describe(Fields& fields) {
    fields.Optional("cutoutOverlay", _cutoutOverlay);
}

void TutorialHighlightController::LateUpdate() {
    if (Tutorial() && !Tutorial()->IsCompleted()) {
        Refresh(*Tutorial());
    }
}

void TutorialHighlightController::Refresh(const ITutorialService& tutorial) {
    if (!_cutoutOverlay) {
        return;
    }
    if (!tutorial.IsCompleted()) {
        for (const auto* marker : FindAllInScene<TutorialStepHighlightTarget>()) {
            // The first match wins; availability is checked before Target is dereferenced.
            if (marker->Step() == tutorial.CurrentStep() && marker->IsAvailable()) {
                _cutoutOverlay->Show(*marker->Target());
                return;
            }
        }
    }
    // Reached when the tutorial is completed or no marker fits.
    _cutoutOverlay->Hide();
}

}  // namespace nightlark
