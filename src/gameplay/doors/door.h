// A hinged door, perhaps locked. It sits on the leaf, whose local rotation it swings.
#pragma once

#include <string>

#include "engine/audio/sound_ref.h"
#include "engine/tween/tween.h"
#include "gameplay/interaction/focus_outline.h"
#include "gameplay/interaction/interactable.h"

namespace nightlark {

class DoorLockView;

class Door final : public Component,
                   public IInteractable,
                   public ILockpickable,
                   public ISpecialItemTarget {
public:
    std::string InteractionLabel() const override { return _isOpen ? _closeLabel : _openLabel; }
    bool CanInteract() const override { return !_isAnimating && !_isLockpicking; }
    void Interact(PlayerInteraction& player) override;
    void EnableForPlayer() override;
    void DisableForPlayer() override { _outline.Show(false); }

    bool CanStartLockpick() const override { return IsLocked() && !_isOpen && CanInteract(); }
    bool IsLockpickSuccessGuaranteed() const override { return _isLockpickSuccessGuaranteed; }
    void BeginLockpick() override;
    void CompleteLockpick() override;
    void CancelLockpick() override { _isLockpicking = false; }

    bool CanUse(const SpecialItemStaticData* item) const override;
    std::string GetInteractionLabel(const SpecialItemStaticData* /*item*/) const override {
        return _lockpickLabel;
    }
    void EnableForSpecialItem(const SpecialItemStaticData* /*item*/) override {
        _outline.Show(true);
    }
    void DisableForSpecialItem() override { _outline.Show(false); }

    bool IsOpen() const { return _isOpen; }
    /// Its lock has been picked.
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsLocked() const { return _hasLock && !_isUnlocked; }
    /// The door swings the way this one faces once the lock gives.
    void SetLockpickOpener(Object& opener) { _lastLockpickOpener = &opener; }
    void SetUnlockedFromProgress();

    // Guards pass locked doors too. Each that comes into its passage asks it to open.
    void OpenForNpc();
    void CloseForNpc();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;
    /// Follows the running swing, and stops it where it first meets the hero.
    void FollowSwing();

    /// Leaves the leaf where it is when the hero stands in the way, like `Close`.
    void Open(const Object* opener);
    /// The leaf's pose when open to the side that `direction`, 1 or -1, picks.
    Quat OpenRotation(float direction) const;
    void OpenTo(Quat rotation);
    /// Opens the leaf all the way, when it is idle and not already there. A leaf that already met
    /// the hero `waitsForTheWholeWay` to be clear of him, or it would creep after him as he backs
    /// off, a few degrees and a creak at a time.
    void OpenWideForNpc(bool waitsForTheWholeWay);
    void Close();
    /// False, with the leaf left where it was, when the hero stands in its way.
    bool SwingTo(Quat rotation);
    /// Turns the leaf from one pose to the other a little at a time, and leaves it at the last
    /// pose that is clear of the hero. False when that falls short.
    bool TurnClearOfHero(Quat from, Quat to);
    bool PressesOnHero() const;
    void RefreshLockView() const;

    std::string _openLabel = "Open door";
    std::string _closeLabel = "Close door";
    std::string _lockpickLabel = "Взломать дверь";
    bool _hasLock = false;
    bool _isLockpickSuccessGuaranteed = false;
    Ref<DoorLockView> _lockView;
    FocusOutline _outline;
    float _openAngle = 90;        // degrees
    float _openDuration = 0.35f;  // seconds
    Ease _openEase = Ease::OutCubic;
    SoundRef _openSound;
    SoundRef _closeSound;

    Quat _closedRotation;
    Tween _rotationTween;
    Quat _clearRotation;  // the last of the running swing that left the hero room
    Ref<Object> _lastLockpickOpener;
    bool _isOpen = false;
    bool _isUnlocked = false;
    bool _isAnimating = false;
    bool _isWantedOpenByNpc = false;  // by a guard in its passage, until it stands open for him
    bool _isLockpicking = false;
};

}  // namespace nightlark
