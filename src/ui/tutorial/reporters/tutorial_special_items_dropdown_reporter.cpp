/*
 * Passes the `Opened` event of a toggle animator on to the tutorial while the component is
 * enabled.
 */
#include "ui/tutorial/reporters/tutorial_special_items_dropdown_reporter.h"

#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void TutorialSpecialItemsDropdownReporter::Describe(Fields& fields) {
    fields.Optional("toggleAnimator", _toggleAnimator);
}

void TutorialSpecialItemsDropdownReporter::OnEnable() {
    // An assigned animator wins over one found here; with neither, nothing is reported.
    if (auto* dropdown = _toggleAnimator ? _toggleAnimator.Get() : Find<FillToggleAnimator>()) {
        ListenWhileEnabled(dropdown->Opened,
                           [] { ReportToTutorial(TutorialEventType::SpecialItemsDropdownOpened); });
    }
}

}  // namespace nightlark
