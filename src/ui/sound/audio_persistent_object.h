// An emitter that plays on across scene loads, and follows the player.
#pragma once

#include "engine/audio/audio_emitter.h"

namespace nightlark {

class PlayerHealth;

/// The first one created is kept; any later one destroys its own object.
class AudioPersistentObject final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    bool _detachFromParent = true;
    Ref<AudioEmitter> _emitter;
    Ref<PlayerHealth> _playerHealth;
};

}  // namespace nightlark
