// The volume of a security camera's view cone.
#pragma once

#include "security/traps/security_camera_trap.h"

namespace nightlark {

class SecurityCameraDetectionTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

    Ref<SecurityCameraTrap> _cameraTrap;  // by default the one among its parents
};

}  // namespace nightlark
