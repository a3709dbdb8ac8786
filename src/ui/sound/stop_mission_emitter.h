// The sting of a mission that ends in defeat. The death flow finds it in the scene.
#pragma once

#include "engine/audio/audio_emitter.h"

namespace nightlark {

class StopMissionEmitter final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("emitter", _emitter); }

    void Play() { _emitter->Play(); }

private:
    Ref<AudioEmitter> _emitter;
};

}  // namespace nightlark
