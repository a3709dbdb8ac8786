/*
 * Switches a tab head between a normal and a selected height, either through a tween or at once.
 * Both ways end in SetHeight and first kill the running tween, so one writer at a time drives the
 * height. Selecting can also move the object to the end of its siblings.
 */
#include "ui/hub/computer_tab_view.h"

#include "engine/canvas/ui_layout.h"

namespace nightlark {

void ComputerTabView::Describe(Fields& fields) {
    fields.Optional("normalHeight", _normalHeight);
    fields.Optional("selectedHeight", _selectedHeight);
    fields.Optional("duration", _duration);
    fields.Optional("ease", _ease);
    fields.Optional("bringSelectedToFront", _bringSelectedToFront);
}

void ComputerTabView::Select() {
    BringToFrontIfWanted();
    AnimateHeight(_selectedHeight);
}

void ComputerTabView::SelectInstant() {
    BringToFrontIfWanted();
    // A tween left running would overwrite the height set here on its next step.
    _heightTween.Kill();
    SetHeight(_selectedHeight);
}

void ComputerTabView::DeselectInstant() {
    _heightTween.Kill();
    SetHeight(_normalHeight);
}

void ComputerTabView::AnimateHeight(float target) {
    _heightTween.Kill();
    // Starting from the current height keeps a reversal smooth: a tab caught at 60 on its way to
    // 68 shrinks from 60 to 48.
    _heightTween = TweenValue(*this, CurrentHeight(), target, _duration,
                              [this](float height) { SetHeight(height); })
                       .SetEase(_ease)
                       .OnUnscaledTime();
}

void ComputerTabView::BringToFrontIfWanted() {
    if (_bringSelectedToFront) {
        Owner().MoveToLastSibling();
    }
}

float ComputerTabView::CurrentHeight() const {
    // A preferred height of zero or less counts as unset, so the rectangle's own size is used, and
    // _normalHeight when there is no rectangle either.
    if (const auto* entry = Find<LayoutEntry>(); entry && entry->PreferredHeight() > 0) {
        return entry->PreferredHeight();
    }
    const auto* rect = Find<UiRect>();
    return rect ? rect->Size().y : _normalHeight;
}

void ComputerTabView::SetHeight(float height) {
    if (auto* entry = Find<LayoutEntry>()) {
        // Minimum and preferred height move together, so the entry never asks for less than the
        // height being shown.
        entry->SetPreferredHeight(height);
        entry->SetMinHeight(height);
    }
    if (auto* rect = Find<UiRect>()) {
        rect->SetHeight(height);
    }
}

}  // namespace nightlark
