/*
 * Remembers a scroll area's settings at creation, switches them all off while the step rule holds,
 * and puts them back otherwise.
 */
#include "ui/tutorial/views/tutorial_scroll_area_blocker.h"

namespace nightlark {

void TutorialScrollAreaBlocker::Describe(Fields& fields) {
    fields.Optional("scrollArea", _scrollArea);
    _rule.ReadFrom(fields, "enableWhenTutorialCompleted");
}

void TutorialScrollAreaBlocker::OnCreate() {
    if (!_scrollArea) {
        _scrollArea = Find<ScrollArea>();
    }
    if (_scrollArea) {
        // Read only once, so changes made to these settings elsewhere are overwritten at the next
        // `Refresh`.
        _initial = {_scrollArea->Horizontal(), _scrollArea->Vertical(), _scrollArea->Inertia()};
    }
}

void TutorialScrollAreaBlocker::Refresh(const ITutorialService& tutorial) {
    const bool freezes = _rule.Holds(tutorial);
    // Stops a scroll already under way, besides barring new ones.
    if (freezes && _scrollArea) {
        _scrollArea->StopMovement();
    }
    Apply(freezes ? Settings() : _initial);
}

void TutorialScrollAreaBlocker::Apply(Settings settings) {
    if (_scrollArea) {
        _scrollArea->SetHorizontal(settings.horizontal);
        _scrollArea->SetVertical(settings.vertical);
        _scrollArea->SetInertia(settings.inertia);
    }
}

}  // namespace nightlark
