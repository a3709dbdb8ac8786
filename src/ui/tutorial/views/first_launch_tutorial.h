// An older pair of finger hints for the first launch, kept on a preference key of its own.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class FirstLaunchTutorial final : public Component {
public:
    enum class TutorialStep { None, Touchzone, Joystick, Completed };

    TutorialStep CurrentStep() const { return _currentStep; }
    void CompleteTouchzoneStep() { MoveTo(TutorialStep::Joystick); }
    void CompleteJoystickStep();
    /// The hints come back at the next start.
    void ResetTutorial();

    void Describe(Fields& fields) override;

private:
    void Start() override;

    void MoveTo(TutorialStep step);

    Ref<Object> _fingerForTouchzone;
    Ref<Object> _fingerForJoystick;
    TutorialStep _currentStep = TutorialStep::None;
};

}  // namespace nightlark
