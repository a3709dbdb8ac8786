/*
 * Runs the player's aim and action button in one of two modes, bare hands or a tool in hand,
 * chosen anew at each Update. Update casts for a target, moves the focus and refreshes the button
 * and the texts; a press then acts on the focus that the last Update left. Initialize must come
 * first, because Update does nothing without the UI controller.
 */
#include "gameplay/interaction/interaction_system.h"

#include "engine/canvas/ui_outline.h"
#include "gameplay/interaction/interaction_raycaster.h"
#include "gameplay/interaction/interaction_ui_controller.h"
#include "gameplay/interaction/progress_action_runner.h"
#include "gameplay/items/player_interaction.h"
#include "gameplay/tools/player_special_item_user.h"
#include "player/body/mobile_fpc_input.h"

namespace nightlark {

void InteractionSystem::Describe(Fields& fields) {
    fields.Required("input", _input);
    fields.Required("raycaster", _raycaster);
    fields.Required("playerInteraction", _playerInteraction);
    fields.Optional("specialItemUser", _specialItemUser);
    fields.Required("progressRunner", _progressRunner);
}

void InteractionSystem::Initialize(InteractionUIController& ui) {
    _interactionUIController = &ui;
    _progressRunner->Initialize(ui);
}

bool InteractionSystem::IsCurrentSpecialItemTarget(const ISpecialItemTarget* target) const {
    // HasToolInHand also proves that the optional _specialItemUser is set, so it must stand before
    // the use of it.
    return target && HasToolInHand() && _currentSpecialItemTarget == target &&
           target->CanUse(_specialItemUser->ActiveItem());
}

void InteractionSystem::ShowHint(std::string text) const {
    if (_interactionUIController) {
        _interactionUIController->ShowHint(std::move(text));
    }
}

void InteractionSystem::OnEnable() {
    ListenWhileEnabled(_input->ActionPressed, [this] { OnInteract(); });
}

void InteractionSystem::Update() {
    if (!_interactionUIController) {
        return;
    }
    if (HasToolInHand()) {
        UpdateForTool();
    } else {
        UpdateForHands();
    }
}

bool InteractionSystem::HasToolInHand() const {
    return _specialItemUser && _specialItemUser->HasItemInHand();
}

void InteractionSystem::UpdateForHands() {
    // Clearing the other focus first matters for an object that implements both interfaces with
    // one shared highlight: the other way round, its disabling call would put out the highlight
    // just lit.
    FocusWithTool(nullptr);
    IInteractable* target = _raycaster->GetTarget();
    Focus(target);
    OutlineActionButton(target != nullptr);
    if (target) {
        _interactionUIController->ShowUI(*target);
    } else {
        _interactionUIController->ClearUI();
    }
}

void InteractionSystem::UpdateForTool() {
    Focus(nullptr);
    const SpecialItemStaticData* tool = _specialItemUser->ActiveItem();
    ISpecialItemTarget* target = _raycaster->GetSpecialItemTarget();
    FocusWithTool(target);
    const bool canUse = target && target->CanUse(tool);
    OutlineActionButton(canUse);
    if (canUse) {
        _interactionUIController->ShowSpecialItemUI(target->GetInteractionLabel(tool), true);
    } else {
        _interactionUIController->ClearUI();
    }
}

void InteractionSystem::Focus(IInteractable* target) {
    // The target is looked up at each Update, so this test keeps the enabling and disabling calls
    // to real changes of focus.
    if (_currentTarget == target) {
        return;
    }
    if (_currentTarget) {
        _currentTarget->DisableForPlayer();
    }
    if (target) {
        target->EnableForPlayer();
    }
    _currentTarget = target;
}

void InteractionSystem::FocusWithTool(ISpecialItemTarget* target) {
    if (_currentSpecialItemTarget == target) {
        return;
    }
    if (_currentSpecialItemTarget) {
        _currentSpecialItemTarget->DisableForSpecialItem();
    }
    // UpdateForHands passes null, and testing for it first keeps _specialItemUser, which may be
    // unset then, from being used.
    if (target && target->CanUse(_specialItemUser->ActiveItem())) {
        target->EnableForSpecialItem(_specialItemUser->ActiveItem());
    }
    // Stored even if the tool does not fit, which is why IsCurrentSpecialItemTarget asks CanUse
    // again.
    _currentSpecialItemTarget = target;
}

void InteractionSystem::OutlineActionButton(bool outlined) const {
    const MobileButton* button = _input->ActionButton();
    if (auto* outline = button ? button->Find<UiOutline>() : nullptr) {
        outline->SetEnabled(outlined);
    }
}

void InteractionSystem::OnInteract() {
    if (HasToolInHand()) {
        // The cast gives null when nothing is in focus or the target is not an IInteractable;
        // TryUse is called all the same.
        _specialItemUser->TryUse(dynamic_cast<IInteractable*>(_currentSpecialItemTarget.Get()));
    } else if (_currentTarget && _currentTarget->CanInteract()) {
        _currentTarget->Interact(*_playerInteraction);
    }
}

}  // namespace nightlark
