// Loot that makes a noise from the moment it is picked up until it is dropped.
#pragma once

#include "engine/audio/audio_emitter.h"

namespace nightlark {

/// It follows the item on its object or the nearest ancestor.
class NoiseLoot final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("alaramEmitter", _alaramEmitter); }

private:
    void Start() override;

    Ref<AudioEmitter> _alaramEmitter;
};

}  // namespace nightlark
