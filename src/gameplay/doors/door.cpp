#include "gameplay/doors/door.h"

#include <algorithm>

#include "core/static_data/special_item_static_data.h"
#include "engine/physics/capsule_mover.h"
#include "gameplay/doors/door_lock_view.h"
#include "gameplay/items/player_interaction.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

void Door::Describe(Fields& fields) {
    fields.Optional("openLabel", _openLabel);
    fields.Optional("closeLabel", _closeLabel);
    fields.Optional("lockpickLabel", _lockpickLabel);
    fields.Optional("hasLock", _hasLock);
    fields.Optional("isLockpickSuccessGuaranteed", _isLockpickSuccessGuaranteed);
    fields.Optional("lockView", _lockView);
    fields.Optional("outline", _outline);
    fields.Optional("openAngle", _openAngle);
    fields.Optional("openDuration", _openDuration);
    fields.Optional("openEase", _openEase);
    fields.Optional("openSound", _openSound);
    fields.Optional("closeSound", _closeSound);
}

void Door::OnCreate() {
    _closedRotation = Owner().LocalRotation();
    RefreshLockView();
}

// A swing that went on into the player would sweep him into the corner behind the leaf, which
// another open door or the furniture may close; so the door stops where it meets him.
void Door::LateUpdate() {
    if (!_isAnimating) {
        return;
    }
    if (!PressesOnPlayer()) {
        _clearRotation = Owner().LocalRotation();
        return;
    }
    _rotationTween.Kill();
    _isAnimating = false;
    Owner().SetLocalRotation(_clearRotation);
}

bool Door::PressesOnPlayer() const {
    const Collider* leaf = Find<Collider>();
    return leaf && std::ranges::any_of(leaf->Overlapping(), [](const Collider* other) {
               return dynamic_cast<const CapsuleMover*>(other) != nullptr;
           });
}

void Door::Interact(PlayerInteraction& player) {
    if (!CanInteract()) {
        return;
    }
    if (_isOpen) {
        Close();
    } else if (!IsLocked()) {
        Open(&player.Owner());
    } else {
        player.ShowInteractionHint("I need a lockpick");
        ReportToTutorial(TutorialEventType::LockedDoorOpenFailed);
        player.TryShowLockpickRewardOffer();
    }
}

void Door::EnableForPlayer() {
    _outline.Show(true);
    ReportToTutorial(TutorialEventType::DoorFocused);
}

void Door::BeginLockpick() {
    Log::Info("[Door] BeginLockpick");
    _isLockpicking = true;
}

void Door::CompleteLockpick() {
    _isUnlocked = true;
    _isLockpicking = false;
    if (_lockView) {
        _lockView->PlayUnlockAnimation();
    }
    if (!_isOpen && !_isAnimating) {
        Open(_lastLockpickOpener.Get());
    }
}

bool Door::CanUse(const SpecialItemStaticData* item) const {
    return item && item->UseType() == SpecialItemUseType::Lockpick && IsLocked() && !_isOpen;
}

void Door::SetUnlockedFromProgress() {
    _isUnlocked = true;
    _isLockpicking = false;
    RefreshLockView();
}

void Door::OpenForNpc() {
    if (!_isOpen && CanInteract()) {
        Open(nullptr);
    }
}

void Door::CloseForNpc() {
    if (_isOpen && CanInteract()) {
        Close();
    }
}

void Door::Open(const Object* opener) {
    PlayAttached(_openSound, Owner());
    const bool facesBack = opener && glm::dot(Owner().Forward(), opener->Forward()) < 0;
    _isOpen = true;
    SwingTo(FromEuler(ToEuler(_closedRotation) + WorldUp * (facesBack ? -_openAngle : _openAngle)));
}

void Door::Close() {
    PlayAttached(_closeSound, Owner());
    _isOpen = false;
    SwingTo(_closedRotation);
}

void Door::SwingTo(Quat rotation) {
    _isAnimating = true;
    _clearRotation = Owner().LocalRotation();
    _rotationTween.Kill();
    _rotationTween =
        TweenLocalRotation(Owner(), rotation, _openDuration).SetEase(_openEase).OnComplete([this] {
            _isAnimating = false;
        });
}

void Door::RefreshLockView() const {
    if (_lockView) {
        _lockView->SetLocked(IsLocked());
    }
}

}  // namespace nightlark
