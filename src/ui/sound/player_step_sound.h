// The player's footstep.
#pragma once

#include "engine/audio/sound_ref.h"
#include "engine/scene/component.h"

namespace nightlark {

/// Beside an animator, it plays at every clip event named "PlayStep".
class PlayerStepSound final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("stepSound", _stepSound); }
    void Offer(Operations& operations) override;

    void PlayStep() { PlayAttached(_stepSound, Owner()); }

private:
    void OnCreate() override;

    SoundRef _stepSound;
};

}  // namespace nightlark
