// A guard's footsteps and the swing of his blow, played at the events of his clips.
#pragma once

#include "engine/audio/sound_ref.h"
#include "engine/scene/component.h"

namespace nightlark {

class EnemySound final : public Component {
public:
    void Describe(Fields& fields) override;

    void StepEvent() { PlayAttached(_stepSound, Owner()); }
    void StartAttack() { PlayAttached(_attackSound, Owner()); }

private:
    void OnCreate() override;

    SoundRef _stepSound;
    SoundRef _attackSound;
};

}  // namespace nightlark
