/*
 * Sets a named parameter on one emitter, with a value from the fields or from the caller. Both
 * operations end in SetValue, so its checks and the optional Play apply to both.
 */
#include "ui/sound/audio_emitter_parameter_setter.h"

#include "engine/scene/operations.h"

namespace nightlark {

void AudioEmitterParameterSetter::Describe(Fields& fields) {
    fields.Optional("emitter", _emitter);
    fields.Optional("parameterName", _parameterName);
    fields.Optional("value", _value);
    fields.Optional("playAfterSet", _playAfterSet);
}

void AudioEmitterParameterSetter::Offer(Operations& operations) {
    operations.Add("SetConfiguredValue", [this] { SetConfiguredValue(); });
    operations.Add<float>("SetValue", [this](float value) { SetValue(value); });
}

void AudioEmitterParameterSetter::SetValue(float value) {
    if (!_emitter || _parameterName.empty()) {
        return;
    }
    _emitter->SetParameter(_parameterName, value);
    // The parameter is set first, so Play comes with the new value in place. With the flag on,
    // each call to SetValue plays again.
    if (_playAfterSet) {
        _emitter->Play();
    }
}

}  // namespace nightlark
