// Reports an event to the tutorial when the player enters its trigger volume.
#pragma once

#include "engine/scene/component.h"
#include "ui/tutorial/tutorial_step.h"

namespace nightlark {

class TutorialTriggerReporter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    TutorialEventType _eventType = TutorialEventType::MovementUsed;
    bool _onlyOnce = true;  // it is spent even when the tutorial was not waiting for the event
    bool _isReported = false;
};

}  // namespace nightlark
