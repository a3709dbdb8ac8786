// Passes its volume's entries and exits on as events.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class TriggerObserver final : public Component {
public:
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerExited;

private:
    void OnTriggerEnter(Collider& other) override { TriggerEntered.Raise(other); }
    void OnTriggerExit(Collider& other) override { TriggerExited.Raise(other); }
};

}  // namespace nightlark
