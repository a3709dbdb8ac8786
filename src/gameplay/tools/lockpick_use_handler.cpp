/*
 * Runs a lockpick attempt over several frames. TryUse checks the target, tells it that picking
 * begins and starts a routine. The routine holds an Attempt, which starts the progress bar and is
 * polled once a frame until the bar completes, the selected tool changes or the aim is lost. A
 * full bar leads to a luck test; the other ends are reported as failures, and the destructor then
 * cancels the lockpick on the target.
 */
#include "gameplay/tools/lockpick_use_handler.h"

#include "engine/scene/application.h"
#include "gameplay/chests/loot_chest.h"
#include "gameplay/doors/door.h"
#include "gameplay/interaction/interaction_system.h"
#include "gameplay/interaction/progress_action_runner.h"
#include "gameplay/items/player_interaction.h"
#include "gameplay/tasks/task_service.h"
#include "gameplay/tools/special_item_inventory.h"
#include "monetization/event_sender.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

/// Lives inside the routine, so it clears both busy marks even if the routine is stopped from
/// outside.
class LockpickUseHandler::Attempt {
public:
    // The handler's busy flag is taken by reference, so that the destructor can clear it. The
    // target's type is named now, because reports may need it after the target is gone.
    Attempt(bool& isRunning, const SpecialItemStaticData& item, Ref<ILockpickable> target,
            const SpecialItemUseContext& context)
        : _isRunning(isRunning),
          _item(item),
          _target(target),
          _targetType(GetLockpickTargetType(target.Get())),
          _context(context) {
        _isRunning = true;
        // The callback only sets a mark; Poll decides what it means, so a bar that fills in the
        // same frame still wins.
        _following = context.Inventory->ActiveItemChanged.Subscribe(
            [this](const SpecialItemStaticData*) { _activeItemChanged = true; });
        _ownsBar =
            context.ProgressRunner->TryRun(item.UseDuration(), [this] { _completed = true; });
    }

    // The callbacks above capture this object, so it must stay where it is.
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    ~Attempt() {
        _isRunning = false;
        // Only a bar that this attempt started is cancelled; after a refused TryRun it may belong
        // to another action.
        if (_ownsBar && !_completed && _context.ProgressRunner) {
            _context.ProgressRunner->Cancel();
        }
        if (_target && !_hasToldTarget) {
            _target->CancelLockpick();
        }
    }

    /// Looks at the attempt once, and answers whether it has ended.
    bool Poll() {
        if (!_ownsBar) {
            ReportFailure("progress_not_started");
        } else if (_completed && _target) {
            TestLuck();
        } else if (_activeItemChanged) {
            ReportFailure("active_item_changed");
        } else if (!IsStillAimed()) {
            ReportFailure("target_lost");
        } else {
            return false;
        }
        return true;
    }

private:
    bool IsStillAimed() const {
        return _context.RoutineOwner->IsEnabled() &&
               _context.InteractionSystem->IsCurrentSpecialItemTarget(
                   dynamic_cast<ISpecialItemTarget*>(_target.Get()));
    }

    void TestLuck() {
        // A guaranteed success makes no roll. With a chance of 0.7, a roll of 0.42 succeeds and
        // 0.9 fails.
        const bool succeeds =
            _target->IsLockpickSuccessGuaranteed() || GameRandom().Value() <= _item.SuccessChance();
        // The selection may have moved on in this very frame, so the tool is named.
        if (succeeds ? _item.ConsumeOnSuccess() : _item.ConsumeOnFail()) {
            _context.Inventory->TryConsume(&_item);
        }
        // From here on the target gets its answer below, and the destructor must not cancel it
        // again.
        _hasToldTarget = true;
        if (succeeds) {
            Succeed();
        } else {
            _target->CancelLockpick();
            _context.PlayerInteraction->ShowInteractionHint("The lockpick is broken");
            ReportFailure("chance_failed");
        }
    }

    void Succeed() const {
        _target->CompleteLockpick();
        if (auto* events = EventSender::Instance()) {
            events->ReportLockpickSuccess(_targetType);
        }
        ReportToolUsed(_item, _targetType);
        if (dynamic_cast<Door*>(_target.Get())) {
            // Both save. A save with the door open and the tutorial still waiting for it could
            // never be played on, so the tutorial goes first.
            ReportToTutorial(TutorialEventType::DoorUnlockedWithLockpick);
            if (_context.TaskService) {
                _context.TaskService->RegisterDoorOpenedWithLockpick();
            }
        }
        // Poll returns true after this, so a selection change that it sets off does not count as a
        // failure.
        _context.Inventory->Deselect();
    }

    void ReportFailure(std::string_view reason) const {
        if (auto* events = EventSender::Instance()) {
            events->ReportLockpickFailed(_targetType, reason);
        }
        ReportToolFailed(&_item, reason);
    }

    bool& _isRunning;
    const SpecialItemStaticData& _item;
    Ref<ILockpickable> _target;
    std::string _targetType;
    SpecialItemUseContext _context;
    Subscription _following;
    bool _ownsBar = false;
    bool _completed = false;
    bool _activeItemChanged = false;
    bool _hasToldTarget = false;
};

std::string LockpickUseHandler::GetLockpickTargetType(const ILockpickable* target) {
    if (!target) {
        return "none";
    }
    if (dynamic_cast<const Door*>(target)) {
        return "door";
    }
    return dynamic_cast<const LootChest*>(target) ? "chest" : TypeName(typeid(*target));
}

// Returns true when an attempt starts or one is already running, and false for a wrong target.
bool LockpickUseHandler::TryUse(const SpecialItemStaticData& item, IInteractable* target,
                                const SpecialItemUseContext& context) {
    if (_isRunning) {
        ReportToolFailed(&item, "already_running");
        return true;
    }
    auto* lock = dynamic_cast<ILockpickable*>(target);
    const bool isPickable = lock && lock->CanStartLockpick();
    // IsStillAimed compares the target as an ISpecialItemTarget, so a lock of another kind could
    // not be followed.
    if (!isPickable || !dynamic_cast<ISpecialItemTarget*>(target)) {
        ReportToolFailed(&item, isPickable ? "wrong_special_target" : "wrong_target");
        context.PlayerInteraction->ShowInteractionHint("Need a locked door");
        return false;
    }

    if (auto* door = dynamic_cast<Door*>(target)) {
        door->SetLockpickOpener(context.PlayerInteraction->Owner());
    }
    lock->BeginLockpick();
    if (auto* events = EventSender::Instance()) {
        events->ReportLockpickStarted(GetLockpickTargetType(lock));
    }
    // RunLockpick takes the context by value, since the reference here may not last until the
    // routine's next frame.
    context.RoutineOwner->StartRoutine(RunLockpick(&item, lock, context));
    return true;
}

Routine LockpickUseHandler::RunLockpick(const SpecialItemStaticData* item,
                                        Ref<ILockpickable> target, SpecialItemUseContext context) {
    Attempt attempt(_isRunning, *item, target, context);
    // The first poll comes before the first wait, so a refused bar ends the attempt at once.
    while (!attempt.Poll()) {
        co_await NextFrame{};
    }
}

}  // namespace nightlark
