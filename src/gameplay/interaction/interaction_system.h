// Focuses what the player aims at, and uses it, or the selected tool, at the action button.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gameplay/interaction/interactable.h"

namespace nightlark {

class InteractionRaycaster;
class InteractionUIController;
class MobileFPCInput;
class PlayerSpecialItemUser;
class ProgressActionRunner;

class InteractionSystem final : public Component {
public:
    void Initialize(InteractionUIController& ui);

    /// Null while a tool is selected.
    IInteractable* CurrentTarget() const { return _currentTarget.Get(); }
    /// It is in focus, and the selected tool can be used on it.
    bool IsCurrentSpecialItemTarget(const ISpecialItemTarget* target) const;
    /// The hint stays until nothing usable is in focus.
    void ShowHint(std::string text) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    bool HasToolInHand() const;
    void UpdateForHands();
    void UpdateForTool();
    void Focus(IInteractable* target);
    void FocusWithTool(ISpecialItemTarget* target);
    void OutlineActionButton(bool outlined) const;
    void OnInteract();

    Ref<MobileFPCInput> _input;
    Ref<InteractionRaycaster> _raycaster;
    Ref<PlayerInteraction> _playerInteraction;
    Ref<PlayerSpecialItemUser> _specialItemUser;
    Ref<ProgressActionRunner> _progressRunner;
    Ref<InteractionUIController> _interactionUIController;
    Ref<IInteractable> _currentTarget;
    Ref<ISpecialItemTarget> _currentSpecialItemTarget;
};

}  // namespace nightlark
