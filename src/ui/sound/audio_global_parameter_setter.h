// Lets content set one parameter for all sounds.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class AudioGlobalParameterSetter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    // Each does nothing without a name.
    void SetConfiguredValue();
    void SetLabel(const std::string& label);
    void SetValue(float value);

private:
    void OnEnable() override;

    std::string _parameterName;
    std::string _label;
    float _value = 0;
    bool _useLabel = true;
    bool _setWhenEnabled = false;
};

}  // namespace nightlark
