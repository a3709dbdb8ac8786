/*
 * Adds the component types of the guards, the traps and the followers to the registry it is given.
 * It keeps no state and creates no components itself.
 */
#include "security/registration.h"

#include "engine/scene/registry.h"
#include "security/followers/aggro.h"
#include "security/guards/animate_along_agent.h"
#include "security/guards/animator_state_reporter.h"
#include "security/guards/attack.h"
#include "security/guards/enemy_ai.h"
#include "security/guards/enemy_attack_sequence.h"
#include "security/guards/enemy_door_trigger.h"
#include "security/guards/enemy_sound.h"
#include "security/traps/bear_trap.h"
#include "security/traps/laser_alarm_trap.h"
#include "security/traps/security_camera_detection_trigger.h"
#include "security/traps/simple_noise_trap.h"
#include "security/traps/trap.h"
#include "security/traps/trap_alert_ui.h"

namespace nightlark {

void RegisterSecurity(Registry& registry) {
    registry
        .AddComponents<AnimateAlongAgent, AnimatorStateReporter, Attack, AttackConeDetector,
                       EnemyAI, EnemyAnimator, EnemyAttackSequence, EnemyDoorTrigger, EnemySound>();
    // JammableTrap is not listed because it is abstract: its JamRoutine is pure virtual. Its
    // fields are described through the laser and the camera, which derive from it.
    // SecurityCameraTrap comes in with the header of its detection trigger.
    registry
        .AddComponents<BearTrap, LaserAlarmTrap, SecurityCameraDetectionTrigger, SecurityCameraTrap,
                       SimpleNoiseTrap, Trap, TrapAlarmEmitter, TrapAlertUI>();
    registry.AddComponents<AgentMoveToPlayer, Aggro, TriggerObserver>();
}

}  // namespace nightlark
