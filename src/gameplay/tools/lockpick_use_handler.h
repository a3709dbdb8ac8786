// Picks a lock: a timed attempt that breaks off if the player looks away, and then a test of luck.
#pragma once

#include <string>

#include "gameplay/tools/special_item_use_handler.h"

namespace nightlark {

class ILockpickable;

class LockpickUseHandler final : public ISpecialItemUseHandler {
public:
    /// "none", "door", "chest", or else the class's name.
    static std::string GetLockpickTargetType(const ILockpickable* target);

    SpecialItemUseType UseType() const override { return SpecialItemUseType::Lockpick; }
    bool TryUse(const SpecialItemStaticData& item, IInteractable* target,
                const SpecialItemUseContext& context) override;

private:
    class Attempt;

    Routine RunLockpick(const SpecialItemStaticData* item, Ref<ILockpickable> target,
                        SpecialItemUseContext context);

    bool _isRunning = false;
};

}  // namespace nightlark
