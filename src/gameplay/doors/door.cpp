#include "gameplay/doors/door.h"

#include <algorithm>
#include <cmath>

#include "core/static_data/special_item_static_data.h"
#include "engine/physics/collider.h"
#include "gameplay/doors/door_lock_view.h"
#include "gameplay/items/player_interaction.h"
#include "player/health/player_health.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

// The leaf turns no further than this between two looks for the hero, so it stops within this
// much of where it first meets him, however long the frame.
constexpr float SweepStep = 2;  // degrees

// Nearer than this to a pose, shut or open, a leaf stands in it.
constexpr float PoseTolerance = 0.1f;  // degrees

float DegreesBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(a, b)))));
}

}  // namespace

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

void Door::LateUpdate() {
    if (_isAnimating) {
        FollowSwing();
    }
    if (_isWantedOpenByNpc) {
        OpenWideForNpc(true);
    }
}

// A swing that went on into the hero would sweep him into the corner behind the leaf, which
// another open door or the furniture may close; so the door stops where it first meets him. The
// swing may have turned the leaf a long way in one frame, so the way from its last clear pose is
// looked over a little at a time.
void Door::FollowSwing() {
    if (!TurnClearOfHero(_clearRotation, Owner().LocalRotation())) {
        _rotationTween.Kill();
        _isAnimating = false;
        _isOpen = DegreesBetween(Owner().LocalRotation(), _closedRotation) > PoseTolerance;
        return;
    }
    _clearRotation = Owner().LocalRotation();
    if (!_rotationTween.IsPlaying()) {
        _isAnimating = false;
    }
}

bool Door::TurnClearOfHero(Quat from, Quat to) {
    for (Quat clear = from; clear != to;) {
        const Quat next = RotateTowards(clear, to, SweepStep);
        Owner().SetLocalRotation(next);
        if (PressesOnHero()) {
            Owner().SetLocalRotation(clear);
            return false;
        }
        clear = next;
    }
    return true;
}

bool Door::PressesOnHero() const {
    const Collider* leaf = Find<Collider>();
    return leaf && std::ranges::any_of(leaf->Overlapping(), [](const Collider* other) {
               return other->FindInParents<PlayerHealth>() != nullptr;
           });
}

void Door::Interact(PlayerInteraction& player) {
    if (!CanInteract()) {
        return;
    }
    if (_isOpen || !IsLocked()) {
        // The hero's own hand has the last word over what a guard wanted of the door.
        _isWantedOpenByNpc = false;
        _isOpen ? Close() : Open(&player.Owner());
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

// A leaf that is swinging or being picked as a guard comes, or that the hero holds shut or
// part-open, opens as soon as it is idle and he is out of its way; the wish then is met, so a
// door that the hero shuts again stays shut until a guard comes anew.
void Door::OpenForNpc() {
    if (!std::exchange(_isWantedOpenByNpc, true)) {
        OpenWideForNpc(false);
    }
}

void Door::OpenWideForNpc(bool waitsForTheWholeWay) {
    if (!CanInteract()) {
        return;
    }
    // A leaf that stands open to one side opens on to that side.
    const Quat now = Owner().LocalRotation();
    const Quat forth = OpenRotation(1);
    const Quat back = OpenRotation(-1);
    const Quat wide = DegreesBetween(now, back) < DegreesBetween(now, forth) ? back : forth;
    if (DegreesBetween(now, wide) <= PoseTolerance) {
        _isWantedOpenByNpc = false;
        return;
    }
    if (waitsForTheWholeWay) {
        const bool isClear = TurnClearOfHero(now, wide);
        Owner().SetLocalRotation(now);
        if (!isClear) {
            return;
        }
    }
    OpenTo(wide);
}

void Door::CloseForNpc() {
    _isWantedOpenByNpc = false;
    if (_isOpen && CanInteract()) {
        Close();
    }
}

void Door::Open(const Object* opener) {
    const bool facesBack = opener && glm::dot(Owner().Forward(), opener->Forward()) < 0;
    OpenTo(OpenRotation(facesBack ? -1 : 1));
}

Quat Door::OpenRotation(float direction) const {
    return FromEuler(ToEuler(_closedRotation) + WorldUp * (direction * _openAngle));
}

void Door::OpenTo(Quat rotation) {
    if (SwingTo(rotation)) {
        PlayAttached(_openSound, Owner());
        _isOpen = true;
    }
}

void Door::Close() {
    if (SwingTo(_closedRotation)) {
        PlayAttached(_closeSound, Owner());
        _isOpen = false;
    }
}

bool Door::SwingTo(Quat rotation) {
    // A leaf that the hero leans on in the way does not move at all.
    const Quat from = Owner().LocalRotation();
    if (!TurnClearOfHero(from, RotateTowards(from, rotation, SweepStep))) {
        return false;
    }
    Owner().SetLocalRotation(from);
    _isAnimating = true;
    _clearRotation = from;
    _rotationTween.Kill();
    _rotationTween = TweenLocalRotation(Owner(), rotation, _openDuration).SetEase(_openEase);
    return true;
}

void Door::RefreshLockView() const {
    if (_lockView) {
        _lockView->SetLocked(IsLocked());
    }
}

}  // namespace nightlark
