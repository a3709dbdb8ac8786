// Lets content play, stop, pause and enable an emitter.
#pragma once

#include "engine/audio/audio_emitter.h"

namespace nightlark {

/// The emitter is the one on its own object, unless another is set. Without one it does nothing.
class AudioEmitterController final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("emitter", _emitter); }
    void Offer(Operations& operations) override;

    void Play();
    void Stop();
    void SetPaused(bool paused);
    /// Content calls this one "SetEnabled".
    void SetEmitterEnabled(bool enabled);

private:
    void OnBuilt() override;

    Ref<AudioEmitter> _emitter;
};

}  // namespace nightlark
