// A body that is driven by named axes and states.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace nightlark {

class IControllable {
public:
    virtual ~IControllable() = default;
    virtual void SetAxis(std::string_view axis, float value) = 0;
    virtual void SetState(std::string_view name, bool state) = 0;
};

class Controllable : public Component, public IControllable {
public:
    void SetAxis(std::string_view /*axis*/, float /*value*/) override {}
    void SetState(std::string_view /*name*/, bool /*state*/) override {}
};

/// The names by which a feeder addresses a body.
struct ControlNames {
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    std::string lookXAxisName = "Mouse X";
    std::string lookYAxisName = "Mouse Y";
    std::string jumpStateName = "Jump";
    std::string runStateName = "Run";

    void Describe(Fields& fields) {
        fields.Optional("horizontalAxisName", horizontalAxisName);
        fields.Optional("verticalAxisName", verticalAxisName);
        fields.Optional("lookXAxisName", lookXAxisName);
        fields.Optional("lookYAxisName", lookYAxisName);
        fields.Optional("jumpStateName", jumpStateName);
        fields.Optional("runStateName", runStateName);
    }
};

/// The part of the way to its goal that a lock or a smoothed stick covers in this frame.
inline float EasingFactor() {
    return Clamp01(Time::Delta() * 10);
}

}  // namespace nightlark
