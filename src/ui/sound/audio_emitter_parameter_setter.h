// Lets content set one parameter of an emitter.
#pragma once

#include "engine/audio/audio_emitter.h"

namespace nightlark {

class AudioEmitterParameterSetter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void SetConfiguredValue() { SetValue(_value); }
    /// Does nothing without an emitter and a name.
    void SetValue(float value);

private:
    Ref<AudioEmitter> _emitter;
    std::string _parameterName;
    float _value = 0;
    bool _playAfterSet = false;
};

}  // namespace nightlark
