/*
 * Runs a guard as a state machine. Update calls the handler of the current state, and the Start,
 * Resume and Return methods change the state together with the agent's speed, destination and
 * timers. Initialize must come first, as it supplies the route, speeds and timer service. Waits at
 * a waypoint or an alarm point share one routine handle, which a change of state has to stop. When
 * a pursuit ends, the guard goes back to a pending alarm point, or else to his route.
 */
#include "security/guards/enemy_ai.h"

#include "core/static_data/enemy_static_data.h"
#include "security/guards/enemy_animator.h"
#include "security/guards/enemy_attack_sequence.h"
#include "security/guards/guard_sleep_timer_service.h"

namespace nightlark {
namespace {

// Used for a waypoint whose own wait time is 0 or less.
constexpr float DefaultWaitTime = 1.5f;   // seconds
constexpr float ArrivalTolerance = 0.1f;  // metres

}  // namespace

void EnemyAI::Describe(Fields& fields) {
    fields.Optional("investigateWaitTime", _investigateWaitTime);
    fields.Optional("investigateSpeed", _investigateSpeed);
    fields.Optional("chaseSpeed", _chaseSpeed);
    fields.Optional("chaseMemoryTime", _chaseMemoryTime);
    fields.Optional("attackSequence", _attackSequence);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Optional("suspicionMemoryTime", _suspicionMemoryTime);
    fields.Required("obstacleMask", _obstacleMask);
    fields.Optional("eyePoint", _eyePoint);
    fields.Optional("eyeHeight", _eyeHeight);
    fields.Optional("targetHeightOffset", _targetHeightOffset);
    fields.Optional("maxHeightDifference", _maxHeightDifference);
    fields.Optional("animator", _animator);
    fields.Optional("detectedSound", _detectedSound);
    fields.Optional("undetectedSound", _undetectedSound);
    fields.Optional("sleepEmitter", _sleepEmitter);
}

void EnemyAI::OnCreate() {
    _agent = &Require<NavigationAgent>();
    // May be absent. Such a guard detects and attacks nobody, but still patrols and follows
    // alarms.
    _detector = FindInChildren<AttackConeDetector>();
}

void EnemyAI::OnDestroy() {
    if (_sleepTimerService) {
        // The timer was started under this guard's pointer, so it has to end before the pointer
        // goes stale.
        _sleepTimerService->StopTimer(this);
    }
}

void EnemyAI::Initialize(std::vector<EnemyWaypointData> patrolPoints,
                         IGuardSleepTimerService& sleepTimerService,
                         const EnemyStaticData* config) {
    _patrolPoints = std::move(patrolPoints);
    _investigatePoint.reset();
    // Below 0 means that no waypoint has been chosen yet, so ReturnToPatrol begins with the first.
    _currentWaypointIndex = -1;
    ResetSuspicion();
    _currentState = AIState::Patrol;
    _sleepTimerService = &sleepTimerService;
    // Has to precede the first move or sleep: ReturnToPatrol hands the patrol speed to the agent,
    // and that speed is 0 until a record sets it.
    ApplyConfig(config);

    if (config && config->StartSleeping()) {
        StartInitialSleep(config->WakeUpDelay());
    } else {
        ReturnToPatrol();
    }
}

void EnemyAI::ApplyConfig(const EnemyStaticData* config) {
    if (!config) {
        return;
    }
    _patrolSpeed = config->PatrolSpeed();
    _investigateSpeed = config->InvestigateSpeed();
    _chaseSpeed = config->ChaseSpeed();
    _investigateWaitTime = config->InvestigateWaitTime();
    _chaseMemoryTime = config->ChaseMemoryTime();
    _rotationSpeed = config->RotationSpeed();
    _suspicionDuration = config->SuspicionDuration();
    _suspicionMemoryTime = config->SuspicionMemoryTime();
    if (_detector) {
        _detector->ApplyConfig(config);
    }
}

void EnemyAI::Update() {
    switch (_currentState) {
        case AIState::Patrol:
            PatrolUpdate();
            // Only patrol and investigation look for the player here; chase, attack and suspicion
            // test sight in their own handlers.
            CheckForPlayer();
            break;
        case AIState::Chase:
            ChaseUpdate();
            break;
        case AIState::Attack:
            AttackUpdate();
            break;
        case AIState::Investigate:
            InvestigateUpdate();
            CheckForPlayer();
            break;
        case AIState::Suspicion:
            SuspicionUpdate();
            break;
        case AIState::Sleep:
            break;
    }
}

void EnemyAI::PatrolUpdate() {
    // He counts as arrived on every frame of the wait, so without the running test each frame
    // would start another.
    if (!_patrolPoints.empty() && HasArrived() && !_waitRoutine.IsRunning()) {
        _waitRoutine = StartRoutine(WaitAtPointThenContinue());
    }
}

void EnemyAI::GoToNextWaypoint() {
    if (_patrolPoints.empty()) {
        return;
    }
    // Wraps round: with three points the index runs -1, 0, 1, 2, 0.
    _currentWaypointIndex = (_currentWaypointIndex + 1) % static_cast<int>(_patrolPoints.size());
    _lastPatrolDestination = _patrolPoints[_currentWaypointIndex].Position;
    MoveAt(_patrolSpeed);
    _agent->SetDestination(_lastPatrolDestination);
}

Routine EnemyAI::WaitAtPointThenContinue() {
    const float waitTime = _patrolPoints[_currentWaypointIndex].WaitTime;
    const Seconds wait{waitTime > 0 ? waitTime : DefaultWaitTime};
    co_await wait;
    GoToNextWaypoint();
}

void EnemyAI::ReturnToPatrol() {
    StopWaiting();
    _currentState = AIState::Patrol;
    MoveAt(_patrolSpeed);
    if (_currentWaypointIndex < 0) {
        GoToNextWaypoint();
    } else {
        // Takes up the interrupted leg again, so a chase or an alarm doesn't make him skip a
        // waypoint.
        _agent->SetDestination(_lastPatrolDestination);
    }
}

void EnemyAI::CheckForPlayer() {
    const EnemyDetectionResult result = GetVisibleDetectionResult();
    if (result == EnemyDetectionResult::Suspicion) {
        StartSuspicionState();
    } else if (result == EnemyDetectionResult::Attack) {
        StartChaseState();
    }
}

void EnemyAI::StartSuspicionState() {
    if (_currentState == AIState::Suspicion) {
        return;
    }
    // A wait left running would end in GoToNextWaypoint and walk him off in the middle of his
    // suspicion.
    StopWaiting();
    _currentState = AIState::Suspicion;
    _suspicionMemoryTimer = _suspicionMemoryTime;
    Halt();
}

void EnemyAI::SuspicionUpdate() {
    switch (GetVisibleDetectionResult()) {
        case EnemyDetectionResult::Suspicion:
            RotateToTarget();
            // Watching adds up over short gaps. After 1 second of watching, a gap shorter than the
            // memory time leaves the count at 1, and it goes on from there; a longer gap clears
            // it.
            _suspicionTimer += Time::Delta();
            _suspicionMemoryTimer = _suspicionMemoryTime;
            if (_suspicionTimer >= _suspicionDuration) {
                StartChaseState();
            }
            break;
        case EnemyDetectionResult::Attack:
            StartChaseState();
            break;
        case EnemyDetectionResult::None:
            _suspicionMemoryTimer -= Time::Delta();
            if (_suspicionMemoryTimer <= 0) {
                ResetSuspicion();
                ResumeInvestigate();
            }
            break;
    }
}

void EnemyAI::ResetSuspicion() {
    _suspicionTimer = 0;
    _suspicionMemoryTimer = 0;
}

void EnemyAI::StartChaseState() {
    StopWaiting();
    _currentState = AIState::Chase;
    ResetSuspicion();
    // He starts with the full memory, so he keeps going for that long even if sight is lost at
    // once.
    _chaseTimer = _chaseMemoryTime;
    if (_target) {
        _lastKnownTargetPosition = _target->Position();
    }
    MoveAt(_chaseSpeed);
}

void EnemyAI::ChaseUpdate() {
    if (!_target) {
        ReturnToPatrol();
        return;
    }
    // Read before SetDestination below renews the path on which the answer depends.
    const bool isAtWaysEnd = HasArrived();
    if (CanSeeTarget()) {
        _lastKnownTargetPosition = _target->Position();
        _chaseTimer = _chaseMemoryTime;
        // Come as near as he can, as to the edge of a table the hero stands on, he waits there
        // facing him. Walking, the agent turns him.
        if (isAtWaysEnd) {
            RotateToTarget();
        }
    } else {
        _chaseTimer -= Time::Delta();
    }
    // Out of sight this stays the last place where he saw the player, until the memory runs out.
    _agent->SetDestination(_lastKnownTargetPosition);

    if (CanAttackTarget()) {
        StartAttackState();
    } else if (_chaseTimer <= 0) {
        ResumeInvestigate();
    }
}

void EnemyAI::StartAttackState() {
    // A running sequence is left alone, so AttackUpdate can call this every frame and a new one
    // begins only after the last has ended. Without a sequence he stays in the chase.
    if (!_attackSequence || _attackSequence->IsRunning()) {
        return;
    }
    StopWaiting();
    _suspicionTimer = 0;
    _currentState = AIState::Attack;
    Halt();
    _attackSequence->StartSequence();
}

void EnemyAI::AttackUpdate() {
    RotateToTarget();
    if (CanAttackTarget()) {
        StartAttackState();
        return;
    }
    // Never null here, since StartAttackState is the only way into this state and returns early
    // without a sequence.
    _attackSequence->CancelSequence();
    ResumeInvestigate();
}

void EnemyAI::RotateToTarget() {
    if (!_target) {
        return;
    }
    // Height is dropped so that he turns upright. The limit below is a squared length, about 3
    // centimetres; nearer than that there is no useful direction to face.
    const Vec3 offset = Flattened(_target->Position() - Owner().Position());
    if (glm::dot(offset, offset) > 0.001f) {
        // In degrees: 8 turns a second make 2880, or 48 in a frame of a sixtieth of a second.
        const float step = _rotationSpeed * 360 * Time::Delta();
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(offset), step));
    }
}

void EnemyAI::Investigate(Vec3 point) {
    if (_currentState == AIState::Sleep) {
        // A dart's sleep ignores the alarm, while the sleep he started with is cut short by it.
        if (!_isInitialSleep) {
            return;
        }
        WakeUp();
    }
    // Otherwise a wait at the former alarm point could run out and clear the new one.
    StopWaiting();
    // A further alarm during an investigation moves the point without repeating the sound.
    if (_currentState != AIState::Investigate) {
        PlayAttached(_detectedSound, Owner());
    }
    _investigatePoint = point;
    ResumeInvestigate();
}

void EnemyAI::InvestigateUpdate() {
    if (!_investigatePoint) {
        ReturnToPatrol();
    } else if (HasArrived() && !_waitRoutine.IsRunning()) {
        _waitRoutine = StartRoutine(WaitAndReturnToPatrol());
    }
}

Routine EnemyAI::WaitAndReturnToPatrol() {
    co_await Seconds{_investigateWaitTime};
    PlayAttached(_undetectedSound, Owner());
    // Cleared only when the wait is complete, or by Initialize. Until then the point outlasts
    // suspicion, chase and attack, and ResumeInvestigate can lead back to it.
    _investigatePoint.reset();
    ReturnToPatrol();
}

void EnemyAI::ResumeInvestigate() {
    if (!_investigatePoint) {
        ReturnToPatrol();
        return;
    }
    _currentState = AIState::Investigate;
    MoveAt(_investigateSpeed);
    _agent->SetDestination(*_investigatePoint);
}

void EnemyAI::MoveAt(float speed) {
    _agent->SetSpeed(speed);
    _agent->SetTurnsBody(true);
    _agent->SetStopped(false);
}

// Besides stopping, it takes the turning of the body from the agent, leaving it to RotateToTarget.
// MoveAt undoes both, so each way out of a halt must go through it.
void EnemyAI::Halt() {
    _agent->SetStopped(true);
    _agent->SetTurnsBody(false);
    _agent->SetVelocity({});
}

bool EnemyAI::HasArrived() const {
    // A pending path doesn't count, so a guard just sent elsewhere isn't taken to have arrived.
    return !_agent->IsPathPending() &&
           _agent->RemainingDistance() <= _agent->StoppingDistance() + ArrivalTolerance;
}

}  // namespace nightlark
