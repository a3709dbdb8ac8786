// How the action button and the tools reach doors, chests, items, shelves and traps.
#pragma once

#include <string>

namespace nightlark {

class PlayerInteraction;
class SpecialItemStaticData;

/// Something that is used with the action button.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual std::string InteractionLabel() const = 0;
    virtual bool CanInteract() const = 0;
    virtual void Interact(PlayerInteraction& player) = 0;
    /// Called once when it gains the focus, and once when it loses it.
    virtual void EnableForPlayer() = 0;
    virtual void DisableForPlayer() = 0;
};

/// An attempt calls `BeginLockpick`, then exactly one of `CompleteLockpick` and `CancelLockpick`.
class ILockpickable {
public:
    virtual ~ILockpickable() = default;

    virtual bool CanStartLockpick() const = 0;
    virtual bool IsLockpickSuccessGuaranteed() const = 0;
    virtual void BeginLockpick() = 0;
    virtual void CompleteLockpick() = 0;
    virtual void CancelLockpick() = 0;
};

/// Something that a selected tool can be used on.
class ISpecialItemTarget {
public:
    virtual ~ISpecialItemTarget() = default;

    virtual bool CanUse(const SpecialItemStaticData* item) const = 0;
    virtual std::string GetInteractionLabel(const SpecialItemStaticData* item) const = 0;
    /// Called once when it gains the focus with a tool that it can take.
    virtual void EnableForSpecialItem(const SpecialItemStaticData* item) = 0;
    virtual void DisableForSpecialItem() = 0;
};

}  // namespace nightlark
