// A guard's brain: he patrols, grows suspicious, chases, captures, follows alarms and sleeps.
#pragma once

#include <optional>
#include <vector>

#include "core/static_data/spawner_data.h"
#include "engine/audio/audio_emitter.h"
#include "engine/navigation/navigation_agent.h"
#include "gameplay/tools/effects.h"
#include "security/guards/attack_cone_detector.h"

namespace nightlark {

class EnemyAnimator;
class EnemyAttackSequence;
class IGuardSleepTimerService;

class EnemyAI final : public Component, public ISleepable {
public:
    enum class AIState { Patrol, Chase, Attack, Investigate, Suspicion, Sleep };

    void Describe(Fields& fields) override;

    void Construct(Object& player) { _target = &player; }
    /// Starts the guard, once, right after he is made.
    void Initialize(std::vector<EnemyWaypointData> patrolPoints,
                    IGuardSleepTimerService& sleepTimerService, const EnemyStaticData* config);
    /// A missing record changes nothing.
    void ApplyConfig(const EnemyStaticData* config);

    AIState CurrentState() const { return _currentState; }

    /// An alarm. It overrides everything but the sleep from a dart.
    void Investigate(Vec3 point);
    void Sleep(float duration) override;

    // Sight, in enemy_ai_sight.cpp.

    /// The detector's verdict, if he can really see the player.
    EnemyDetectionResult GetVisibleDetectionResult() const;
    /// At any distance and in any direction.
    bool CanSeeTarget() const;
    bool CanAttackTarget() const;
    Vec3 GetViewPoint() const;
    bool IsTargetOnAnotherFloor() const;
    bool HasObstacleBetweenEnemyAndTarget() const;

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void PatrolUpdate();
    void GoToNextWaypoint();
    Routine WaitAtPointThenContinue();
    void ReturnToPatrol();
    void CheckForPlayer();

    void StartSuspicionState();
    void SuspicionUpdate();
    void ResetSuspicion();
    void StartChaseState();
    void ChaseUpdate();
    void StartAttackState();
    void AttackUpdate();
    void RotateToTarget();

    void InvestigateUpdate();
    Routine WaitAndReturnToPatrol();
    /// Goes back to the alarm point, or without one to the patrol.
    void ResumeInvestigate();

    // Sleep, in enemy_ai_sleep.cpp.
    Routine SleepRoutine(float duration);
    void StartInitialSleep(float duration);
    Routine InitialSleepRoutine(float duration);
    Routine SleepFor(float duration);
    void RestoreAfterSleep();
    void WakeUp();
    void EnterSleepState();
    void ExitSleepState();

    void MoveAt(float speed);
    void Halt();
    bool HasArrived() const;
    void StopWaiting() { _waitRoutine.Stop(); }

    float _investigateWaitTime = 3;  // seconds
    float _investigateSpeed = 0;     // metres a second
    float _chaseSpeed = 4;           // metres a second
    float _chaseMemoryTime = 3;      // seconds
    Ref<EnemyAttackSequence> _attackSequence;
    float _rotationSpeed = 8;        // turns a second
    float _suspicionMemoryTime = 2;  // seconds
    LayerMask _obstacleMask;
    Ref<Object> _eyePoint;
    float _eyeHeight = 1.6f;            // metres, without an eye point
    float _targetHeightOffset = 1;      // metres above the player's feet that he looks at
    float _maxHeightDifference = 1.5f;  // metres; more is another floor
    Ref<EnemyAnimator> _animator;
    SoundRef _detectedSound;
    SoundRef _undetectedSound;
    Ref<AudioEmitter> _sleepEmitter;

    Ref<NavigationAgent> _agent;
    Ref<AttackConeDetector> _detector;
    Ref<Object> _target;
    std::vector<EnemyWaypointData> _patrolPoints;
    IGuardSleepTimerService* _sleepTimerService = nullptr;
    int _currentWaypointIndex = -1;
    float _suspicionMemoryTimer = 0;  // seconds of suspicion left without sight
    Vec3 _lastPatrolDestination;
    std::optional<Vec3> _investigatePoint;
    float _patrolSpeed = 0;        // metres a second
    float _suspicionDuration = 0;  // seconds of watching that start a chase
    float _suspicionTimer = 0;     // seconds watched so far
    float _chaseTimer = 0;         // seconds of chase left without sight
    Vec3 _lastKnownTargetPosition;
    RoutineHandle _waitRoutine;
    RoutineHandle _sleepRoutine;
    AIState _stateBeforeSleep = AIState::Patrol;
    bool _isInitialSleep = false;
    AIState _currentState = AIState::Patrol;
};

}  // namespace nightlark
