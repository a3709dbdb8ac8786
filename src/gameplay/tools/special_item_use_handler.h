// What using a tool means. There is one handler for each use type.
#pragma once

#include <string_view>

#include "core/static_data/special_item_static_data.h"
#include "engine/scene/component.h"

namespace nightlark {

class IInteractable;
class ITaskService;
class InteractionSystem;
class PlayerInteraction;
class ProgressActionRunner;
class SpecialItemInventory;
class SpecialProjectileLauncher;

/// What a handler may touch.
struct SpecialItemUseContext {
    Ref<Component> RoutineOwner;
    Ref<SpecialItemInventory> Inventory;
    Ref<SpecialProjectileLauncher> ProjectileLauncher;
    Ref<ProgressActionRunner> ProgressRunner;
    Ref<nightlark::InteractionSystem> InteractionSystem;
    Ref<nightlark::PlayerInteraction> PlayerInteraction;
    ITaskService* TaskService = nullptr;
};

class ISpecialItemUseHandler {
public:
    virtual ~ISpecialItemUseHandler() = default;

    virtual SpecialItemUseType UseType() const = 0;
    /// `target` is what is in focus, and may be null.
    virtual bool TryUse(const SpecialItemStaticData& item, IInteractable* target,
                        const SpecialItemUseContext& context) = 0;
};

// Both tell the analytics, when there is a sender.
void ReportToolUsed(const SpecialItemStaticData& item, std::string_view targetType);
void ReportToolFailed(const SpecialItemStaticData* item, std::string_view reason);

}  // namespace nightlark
