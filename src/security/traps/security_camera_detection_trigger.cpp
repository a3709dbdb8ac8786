/*
 * Passes the PlayerHealth above a collider inside the volume to the camera trap, or null for other
 * things, which DetectPlayer ignores. A camera set in the fields is kept.
 */
#include "security/traps/security_camera_detection_trigger.h"

#include "engine/physics/collider.h"
#include "player/health/player_health.h"

namespace nightlark {

void SecurityCameraDetectionTrigger::Describe(Fields& fields) {
    fields.Optional("cameraTrap", _cameraTrap);
}

void SecurityCameraDetectionTrigger::OnCreate() {
    Require<Collider>().SetTrigger(true);
    if (!_cameraTrap) {
        _cameraTrap = FindInParents<SecurityCameraTrap>();
    }
}

void SecurityCameraDetectionTrigger::OnTriggerStay(Collider& other) {
    if (_cameraTrap) {
        _cameraTrap->DetectPlayer(other.FindInParents<PlayerHealth>());
    }
}

}  // namespace nightlark
