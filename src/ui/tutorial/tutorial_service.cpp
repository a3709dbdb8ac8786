/*
 * Runs the tutorial as a line of steps, each with a row in a table that gives its completing event
 * and banner text. `Initialize` must come first, as it supplies the progress that later saves
 * write to. After that, `Report` records each event, tells the listeners and, if the event
 * completes the current step, moves on to the next one. Entering a save point stores the step, and
 * running past the last row completes the tutorial.
 */
#include "ui/tutorial/tutorial_service.h"

#include "core/progress/saved_progress.h"
#include "core/services/service_locator.h"
#include "engine/base/names.h"
#include "monetization/event_sender.h"
#include "ui/tutorial/objective_text_service.h"

namespace nightlark {
namespace {

using enum TutorialEventType;

struct StepPlan {
    TutorialEventType completingEvent;
    // Saves on entering the step, not on finishing it.
    bool isSavePoint;
    const char* text;
};

/// In the order of `TutorialStep`. The first step needs `CameraRotated` as well.
constexpr StepPlan Plans[] = {
    {MovementUsed, false, "Try walking around and moving the camera."},
    {DoorFocused, true,
     "Yo, I have a chest with some useful stuff in my basement. Take what's inside!"},
    {LockedDoorOpenFailed, false, "Try opening the door."},
    {ComputerOpened, true,
     "Oh yeah, right, the lock... of cooourse... Order something from the computer that might "
     "help."},
    {LockpickBought, true, "Buy a lockpick."},
    {ComputerClosed, false, "Great. Now close the computer window."},
    {DoorFocused, true, "Yeah, this little set should be enough for you. Now go back to the door."},
    {SpecialItemsDropdownOpened, false, "Now open the tools list."},
    {LockpickSelected, false, "Select the lockpick to take it in your hand."},
    {DoorUnlockedWithLockpick, false, "Now pick the door lock with the lockpick."},
    {ChestOpened, true, "And here's the chest. Time to open it."},
    {ItemPickedUp, true, "Pick up the item!"},
    {ItemStoredInPocket, false,
     "If you want to free up your hands, you can put the item in your pocket."},
    {SellPlaceReached, true, "Now take the item to the place where you can sell it."},
    {ItemSold, false,
     "Time to let it go. Take the item in your hands and drop it into the green zone!"},
    {MapOpened, true,
     "You can look for items in other places. I know one spot that might be worth checking."},
    {LevelCardSelected, false, "Select the location card."},
    {StartLevelClicked, false,
     "Click Start! One thing though: there may be traps in the house, and also a guard... The good "
     "news is you have about 30 seconds while he's sleeping."},
};
// `Completed` comes last, so its value is the number of steps before it, 18. A step added without
// a row stops the build, but rows in the wrong order do not.
static_assert(std::size(Plans) == static_cast<std::size_t>(TutorialStep::Completed));

const StepPlan* PlanOf(TutorialStep step) {
    return step == TutorialStep::Completed ? nullptr : &Plans[static_cast<int>(step)];
}

// An unreadable step id starts the tutorial from `Movement`. `CloseComputer` is no save point, so
// a player who quits there has `BuyLockpick` saved; the purchase flag then sends them on to
// `ReturnToDoor` instead of asking for a second lockpick.
TutorialStep ResumedStep(const TutorialProgress& saved) {
    const auto step = ParseEnum<TutorialStep>(saved.SavedStepId).value_or(TutorialStep::Movement);
    const bool isShopping = step >= TutorialStep::Computer && step <= TutorialStep::CloseComputer;
    return isShopping && saved.LockpickBought ? TutorialStep::ReturnToDoor : step;
}

}  // namespace

void ReportToTutorial(TutorialEventType event) {
    if (auto* tutorial = ServiceLocator::Container().Single<ITutorialService>()) {
        tutorial->Report(event);
    }
}

// When the tutorial was finished earlier, `_isInitialized` stays false, but `StepChanged` is still
// raised so that listeners learn the outcome. Null progress raises nothing and leaves `Report`
// ignored.
void TutorialService::Initialize(PlayerProgress* progress) {
    _progress = progress;
    if (!progress) {
        return;
    }
    _isCompleted = progress->Tutorial.IsCompleted;
    if (_isCompleted) {
        _objectiveTextService.Hide();
    } else {
        _currentStep = ResumedStep(progress->Tutorial);
        _isInitialized = true;
        if (auto* events = EventSender::Instance()) {
            events->ReportTutorialStarted();
        }
        AnnounceStep();
    }
    StepChanged.Raise(_currentStep);
}

void TutorialService::Report(TutorialEventType event) {
    if (!_isInitialized || _isCompleted) {
        return;
    }
    // Recorded before the event is raised, because listeners such as `TutorialEventHintView` ask
    // `HasReported` in response.
    _reportedEvents.insert(event);
    EventReported.Raise(event);

    // The exchange sets the flag and yields its old value, so only the first purchase saves here,
    // whatever the current step is.
    if (event == LockpickBought && !std::exchange(_progress->Tutorial.LockpickBought, true)) {
        _saveLoadService.SaveProgress();
    }
    if (CompletesCurrentStep(event)) {
        MoveToNextStep();
    }
}

// `Movement` accepts its two events in either order. Later steps look only at the event just
// reported: a `DoorFocused` from before `ReturnToDoor` does not complete that step, and the door
// must be focused again.
bool TutorialService::CompletesCurrentStep(TutorialEventType event) const {
    if (_currentStep == TutorialStep::Movement) {
        return HasReported(MovementUsed) && HasReported(CameraRotated);
    }
    const StepPlan* plan = PlanOf(_currentStep);
    return plan && plan->completingEvent == event;
}

void TutorialService::MoveToNextStep() {
    if (auto* events = EventSender::Instance()) {
        events->ReportTutorialStepCompleted(EnumName(_currentStep));
    }
    // From `StartLevel`, 17 + 1 gives `Completed`, which has no plan and so leads to `Complete`.
    _currentStep = static_cast<TutorialStep>(static_cast<int>(_currentStep) + 1);
    StepChanged.Raise(_currentStep);

    const StepPlan* plan = PlanOf(_currentStep);
    if (!plan) {
        Complete();
        return;
    }
    AnnounceStep();
    if (plan->isSavePoint) {
        SaveStep();
    }
}

void TutorialService::AnnounceStep() {
    if (auto* events = EventSender::Instance()) {
        events->ReportTutorialStepStarted(EnumName(_currentStep));
    }
    const StepPlan* plan = PlanOf(_currentStep);
    _objectiveTextService.Show(plan ? plan->text : "");
}

// Steps that are not save points fall back to the last one: quitting at `UnlockDoor` resumes at
// `ReturnToDoor`.
void TutorialService::SaveStep() {
    _progress->Tutorial.SavedStepId = EnumName(_currentStep);
    _progress->Tutorial.IsCompleted = _isCompleted;
    _saveLoadService.SaveProgress();
}

void TutorialService::Complete() {
    // Set before `SaveStep`, which writes this flag into the progress.
    if (std::exchange(_isCompleted, true)) {
        return;
    }
    SaveStep();
    _objectiveTextService.Hide();
    if (auto* events = EventSender::Instance()) {
        events->ReportTutorialCompleted();
    }
    // Raised a second time for the same step: during the first, in `MoveToNextStep`, `IsCompleted`
    // was still false.
    StepChanged.Raise(_currentStep);
}

}  // namespace nightlark
