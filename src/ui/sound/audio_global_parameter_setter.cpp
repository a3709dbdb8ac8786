/*
 * Writes one parameter through the current Audio instance, either as a number or as a label.
 * Content can trigger this by operation, and OnEnable does so when _setWhenEnabled is on. Nothing
 * is put back on disabling.
 */
#include "ui/sound/audio_global_parameter_setter.h"

#include "engine/audio/audio.h"
#include "engine/scene/operations.h"

namespace nightlark {

void AudioGlobalParameterSetter::Describe(Fields& fields) {
    fields.Optional("parameterName", _parameterName);
    fields.Optional("label", _label);
    fields.Optional("value", _value);
    fields.Optional("useLabel", _useLabel);
    fields.Optional("setWhenEnabled", _setWhenEnabled);
}

void AudioGlobalParameterSetter::Offer(Operations& operations) {
    operations.Add("SetConfiguredValue", [this] { SetConfiguredValue(); });
    operations.Add<std::string>("SetLabel", [this](const std::string& label) { SetLabel(label); });
    operations.Add<float>("SetValue", [this](float value) { SetValue(value); });
}

void AudioGlobalParameterSetter::SetConfiguredValue() {
    // By default _useLabel is true and _label is empty, so nothing is written until a label is
    // given or the flag is turned off.
    if (_useLabel) {
        SetLabel(_label);
    } else {
        SetValue(_value);
    }
}

void AudioGlobalParameterSetter::SetLabel(const std::string& label) {
    if (!_parameterName.empty() && !label.empty()) {
        Audio::Current().SetGlobalParameter(_parameterName, label);
    }
}

void AudioGlobalParameterSetter::SetValue(float value) {
    // Only the name is checked: 0 is written like any other number.
    if (!_parameterName.empty()) {
        Audio::Current().SetGlobalParameter(_parameterName, value);
    }
}

void AudioGlobalParameterSetter::OnEnable() {
    // Runs at each enabling, so the configured value then replaces one set in between.
    if (_setWhenEnabled) {
        SetConfiguredValue();
    }
}

}  // namespace nightlark
