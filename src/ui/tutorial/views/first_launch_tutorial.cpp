/*
 * Shows one finger hint at a time, first for the touch zone and then for the joystick. Only the
 * end is stored, so leaving halfway starts again from the first hint.
 */
#include "ui/tutorial/views/first_launch_tutorial.h"

#include "engine/device/preferences.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {
namespace {

constexpr std::string_view CompletedKey = "TutorialCompleted";

}  // namespace

void FirstLaunchTutorial::Describe(Fields& fields) {
    fields.Optional("fingerForTouchzone", _fingerForTouchzone);
    fields.Optional("fingerForJoystick", _fingerForJoystick);
}

void FirstLaunchTutorial::Start() {
    // Any stored value other than 1 counts as not done.
    const bool isDone = Preferences::Current().GetInt(CompletedKey) == 1;
    MoveTo(isDone ? TutorialStep::Completed : TutorialStep::Touchzone);
}

void FirstLaunchTutorial::CompleteJoystickStep() {
    MoveTo(TutorialStep::Completed);
    Preferences::Current().SetInt(CompletedKey, 1);
    Preferences::Current().Flush();
}

// Clears the stored mark only; the current step and the hints on screen stay as they are.
void FirstLaunchTutorial::ResetTutorial() {
    Preferences::Current().Delete(CompletedKey);
    Preferences::Current().Flush();
}

// `None` and `Completed` match neither hint, so both are hidden.
void FirstLaunchTutorial::MoveTo(TutorialStep step) {
    _currentStep = step;
    SetActive(_fingerForTouchzone, step == TutorialStep::Touchzone);
    SetActive(_fingerForJoystick, step == TutorialStep::Joystick);
}

}  // namespace nightlark
