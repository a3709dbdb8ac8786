// The player's footstep, for the events of a walk clip to call.
#pragma once

#include "engine/audio/sound_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/operations.h"

namespace nightlark {

class PlayerStepSound final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("stepSound", _stepSound); }
    void Offer(Operations& operations) override {
        operations.Add("PlayStep", [this] { PlayStep(); });
    }

    void PlayStep() { PlayAttached(_stepSound, Owner()); }

private:
    SoundRef _stepSound;
};

}  // namespace nightlark
