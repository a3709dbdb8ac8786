/*
 * Routes a use of the selected tool to the handler registered for its use type. The handlers are
 * made in OnCreate and are all passed one context, which is filled in stages: the scene references
 * by Describe, the routine owner in OnCreate and the task service in Start. The component also
 * keeps the hand in step with the selection by listening to the inventory.
 */
#include "gameplay/tools/player_special_item_user.h"

#include "core/services/service_locator.h"
#include "gameplay/interaction/interaction_system.h"
#include "gameplay/interaction/progress_action_runner.h"
#include "gameplay/items/player_interaction.h"
#include "gameplay/tasks/task_service.h"
#include "gameplay/tools/lockpick_use_handler.h"
#include "gameplay/tools/ranged_use_handlers.h"
#include "gameplay/tools/special_item_hand.h"
#include "gameplay/tools/special_item_inventory.h"
#include "gameplay/tools/special_projectile_launcher.h"

namespace nightlark {

void PlayerSpecialItemUser::Describe(Fields& fields) {
    fields.Optional("inventory", _context.Inventory);
    fields.Required("hand", _hand);
    fields.Required("projectileLauncher", _context.ProjectileLauncher);
    fields.Required("progressRunner", _context.ProgressRunner);
    fields.Required("interactionSystem", _context.InteractionSystem);
    fields.Required("playerInteraction", _context.PlayerInteraction);
}

void PlayerSpecialItemUser::OnCreate() {
    _context.RoutineOwner = this;
    Register(std::make_unique<LockpickUseHandler>());
    Register(std::make_unique<CameraJammerUseHandler>());
    Register(std::make_unique<SleepDartUseHandler>());
}

void PlayerSpecialItemUser::OnEnable() {
    if (_context.Inventory) {
        // A deselection raises the event with null, which Show takes as an empty hand.
        ListenWhileEnabled(_context.Inventory->ActiveItemChanged,
                           [this](const SpecialItemStaticData* item) { _hand->Show(item); });
    }
}

void PlayerSpecialItemUser::Start() {
    _context.TaskService = ServiceLocator::Container().Single<ITaskService>();
}

const SpecialItemStaticData* PlayerSpecialItemUser::ActiveItem() const {
    return _context.Inventory ? _context.Inventory->ActiveItem() : nullptr;
}

bool PlayerSpecialItemUser::TryUse(IInteractable* target) {
    Log::Info("[PlayerSpecialItemUser] TryUse target: {}",
              target ? TypeName(typeid(*target)) : "NULL");
    const SpecialItemStaticData* item = ActiveItem();
    if (!item) {
        ReportToolFailed(item, "no_item_selected");
        return false;
    }
    // The inventory is not null here, since ActiveItem gives null without one.
    if (_context.Inventory->ActiveItemCount() <= 0) {
        ReportToolFailed(item, "not_enough_count");
        _context.PlayerInteraction->ShowInteractionHint("The subject is over");
        // Unlike the other refusals, this one shows the player a hint and returns true.
        return true;
    }
    const auto handler = _handlers.find(item->UseType());
    if (handler == _handlers.end()) {
        ReportToolFailed(item, "handler_not_found");
        return false;
    }
    const bool isUsed = handler->second->TryUse(*item, target, _context);
    // A handler that has already reported its own reason gets a second event here: a jammer aimed
    // at nothing sends no_target and then use_failed.
    if (!isUsed) {
        ReportToolFailed(item, "use_failed");
    }
    return isUsed;
}

void PlayerSpecialItemUser::Register(std::unique_ptr<ISpecialItemUseHandler> handler) {
    const SpecialItemUseType useType = handler->UseType();
    _handlers[useType] = std::move(handler);
}

}  // namespace nightlark
