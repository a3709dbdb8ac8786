/*
 * Holds a player who steps into the trap until his time runs out or ForceRelease is called.
 * OnTriggerEnter goes through TryActivate to Capture, which starts a movement hold and a countdown
 * of the same length, both with ReleasePlayer as their callback. _isHoldingPlayer is the state
 * they share: it blocks a second capture, lets presses count, and turns a release into a no-op
 * when nobody is held.
 */
#include "security/traps/bear_trap.h"

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "gameplay/items/player_interaction.h"
#include "player/body/first_person_controller.h"
#include "player/health/player_health.h"

namespace nightlark {
namespace {

// In metres. The handle's near side is closer than any wall can come, and clear of the eye.
constexpr float HandleDistance = 0.25f;
// The near side is thus 0.25 - 0.12 = 0.13 metres from the camera.
constexpr float HandleRadius = 0.12f;

}  // namespace

void BearTrap::Describe(Fields& fields) {
    TrapBase::Describe(fields);
    fields.Optional("captureDuration", _captureDuration);
    fields.Optional("timeReductionPerAction", _timeReductionPerAction);
    fields.Optional("snapSound", _snapSound);
    fields.Optional("releaseSound", _releaseSound);
    fields.Optional("jaws", _jaws);
}

void BearTrap::OnBuilt() {
    // The handle starts inactive, so it can take no presses before a capture.
    _handle = &CreateObject("Handle", &Owner());
    _handle->SetActive(false);
    _handle->SetLayer(Layer::Named("Focus"));
    _handle->Add<SphereCollider>(HandleRadius);
}

void BearTrap::OnCreate() {
    AdoptOwnEmitter();
    Require<Collider>().SetTrigger(true);
}

void BearTrap::OnTriggerEnter(Collider& other) {
    const auto* health = other.FindInParents<PlayerHealth>();
    if (_isHoldingPlayer || !health) {
        return;
    }
    auto* player = health->Find<PlayerInteraction>();
    auto* controller = health->Find<FirstPersonController>();
    // Where he stepped into the jaws, which a slow frame may have carried him past.
    const Vec3 place =
        health->Owner().Position() + other.EntryPosition() - other.Owner().Position();
    // With the player at x = 5, his collider's object at 5.1 and its entry at 4.7, the place is
    // 4.6. Both components are checked first, so a player who lacks either does not set the trap
    // off.
    if (player && controller && TryActivate(place)) {
        Capture(*player, *controller, place);
    }
}

void BearTrap::LateUpdate() {
    const Camera* camera = _isHoldingPlayer ? Camera::Main() : nullptr;
    if (camera) {
        _handle->SetPosition(camera->Owner().Position() +
                             camera->Owner().Forward() * HandleDistance);
    }
}

void BearTrap::OnActivated(Vec3 triggerPosition) {
    ReportAndEmit("bear_trap", triggerPosition);
}

void BearTrap::Capture(PlayerInteraction& player, FirstPersonController& controller, Vec3 place) {
    PlayAttached(_snapSound, Owner());
    _capturedPlayer = &player;
    // Must come before the calls below: their callbacks read the flag, and a release without it
    // does nothing.
    SetHolding(true);

    // The callbacks may outlive the trap, so they test a Ref instead of capturing this.
    const Ref<BearTrap> self = this;
    const auto release = [self] {
        if (self) {
            self->ReleasePlayer();
        }
    };
    // Putting him back there also keeps him from the traps further along his stride.
    controller.Owner().SetPosition(place);
    controller.ControllMovement(_captureDuration, release, place,
                                [self] { return !self || !self->_isHoldingPlayer; });
    // If the hold has already released him, no countdown is started.
    _ownsCountdown =
        _isHoldingPlayer && player.TryRunManualProgressAction(_captureDuration, release);
    // Without a countdown of its own the trap would have nothing for presses to shorten, so it
    // lets him go at once.
    if (!_ownsCountdown) {
        ReleasePlayer();
    }
    DebugLog(": player captured");
}

void BearTrap::Interact(PlayerInteraction& player) {
    if (_isHoldingPlayer && _capturedPlayer == &player) {
        // By default each press takes 1 second off a countdown of 5.
        player.ReduceProgressActionTime(_timeReductionPerAction);
        DebugLog(fmt::format(": player reduced trap time by {}", _timeReductionPerAction));
    }
}

void BearTrap::ReleasePlayer() {
    if (!_isHoldingPlayer) {
        return;
    }
    PlayAttached(_releaseSound, Owner());
    // Any other bar, such as a lockpick's, is not the trap's to cancel.
    if (std::exchange(_ownsCountdown, false) && _capturedPlayer) {
        _capturedPlayer->CancelProgressAction();
    }
    _capturedPlayer = nullptr;
    SetHolding(false);
    DebugLog(": player released");
}

// The flag, the handle and the jaws change together here, so the handle is active just while
// someone is held.
void BearTrap::SetHolding(bool isHolding) {
    _isHoldingPlayer = isHolding;
    _handle->SetActive(isHolding);
    if (_jaws) {
        _jaws->SetBool("IsShut", isHolding);
    }
}

}  // namespace nightlark
