/*
 * Shows or hides the pointer as the step rule answers, and puts it over the target when it
 * appears. With `_followTarget` set, each late update places it again while it is shown.
 */
#include "ui/tutorial/views/tutorial_ui_pointer.h"

namespace nightlark {

void TutorialUiPointer::Describe(Fields& fields) {
    fields.Optional("pointerRoot", _pointerRoot);
    _rule.ReadFrom(fields, "hideWhenTutorialCompleted");
    fields.Optional("followTarget", _followTarget);
    fields.Optional("target", _target);
    fields.Optional("pointerRect", _pointerRect);
    fields.Optional("offset", _offset);
}

void TutorialUiPointer::OnCreate() {
    // The root is settled first because the search below starts from it.
    if (!_pointerRoot) {
        _pointerRoot = &Owner();
    }
    if (!_pointerRect) {
        _pointerRect = _pointerRoot->Find<UiRect>();
    }
}

void TutorialUiPointer::Refresh(const ITutorialService& tutorial) {
    const bool isShown = _rule.Holds(tutorial);
    if (_pointerRoot && _pointerRoot->IsActiveSelf() != isShown) {
        _pointerRoot->SetActive(isShown);
        if (isShown) {
            Place();
        }
    }
}

void TutorialUiPointer::LateUpdate() {
    if (Tutorial() && _followTarget && _pointerRoot && _pointerRoot->IsActiveSelf()) {
        Place();
    }
}

void TutorialUiPointer::Place() {
    if (_target && _pointerRect) {
        _pointerRect->SetScreenPosition(_target->ScreenPosition());
        // The offset is added in anchored units after the screen position is set. That position is
        // absolute, so repeated calls don't accumulate offsets.
        _pointerRect->SetAnchoredPosition(_pointerRect->AnchoredPosition() + _offset);
    }
}

}  // namespace nightlark
