/*
 * Turns the state of the focused target and of a timed action into text, sprites and a fill
 * amount. ShowUI reads the target and hands over to ShowSpecialItemUI, which ClearUI also uses
 * with an empty label. Nothing is cached here, so what was set stays until the next call.
 */
#include "gameplay/interaction/interaction_ui_controller.h"

#include "gameplay/interaction/interactable.h"

namespace nightlark {

void InteractionUIController::Describe(Fields& fields) {
    fields.Required("hintLabel", _hintLabel);
    fields.Required("progressBar", _progressBar);
    fields.Required("fillBar", _fillBar);
    fields.Required("label", _label);
    fields.Required("cursor", _cursor);
    fields.Required("defaultCursorSprite", _defaultCursorSprite);
    fields.Required("forActionCursorSprite", _forActionCursorSprite);
}

void InteractionUIController::ShowUI(const IInteractable& target) {
    ShowSpecialItemUI(target.InteractionLabel(), target.CanInteract());
}

void InteractionUIController::ShowSpecialItemUI(std::string label, bool canUse) {
    _label->SetText(std::move(label));
    _cursor->SetSprite(canUse ? _forActionCursorSprite : _defaultCursorSprite);
}

// Leaves the progress bar alone; HideProgress has to be called for that.
void InteractionUIController::ClearUI() {
    ShowSpecialItemUI("", false);
    ShowHint("");
}

void InteractionUIController::SetProgress(float progress) {
    _progressBar->Owner().SetActive(true);
    _fillBar->SetFillAmount(progress);
}

void InteractionUIController::HideProgress() {
    _fillBar->SetFillAmount(0);
    _progressBar->Owner().SetActive(false);
}

}  // namespace nightlark
