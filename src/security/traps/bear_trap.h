// Snaps shut on the player and holds them while a countdown runs. Presses shorten it.
#pragma once

#include "engine/audio/sound_ref.h"
#include "gameplay/interaction/interactable.h"
#include "security/traps/trap_base.h"

namespace nightlark {

class Animator;
class FirstPersonController;

class BearTrap final : public TrapBase, public IInteractable {
public:
    void Describe(Fields& fields) override;

    std::string InteractionLabel() const override { return {}; }
    bool CanInteract() const override { return _isHoldingPlayer; }
    void Interact(PlayerInteraction& player) override;
    void EnableForPlayer() override {}
    void DisableForPlayer() override {}

    void ForceRelease() { ReleasePlayer(); }

private:
    void OnBuilt() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void LateUpdate() override;
    void OnActivated(Vec3 triggerPosition) override;

    /// Holds him at `place`.
    void Capture(PlayerInteraction& player, FirstPersonController& controller, Vec3 place);
    void ReleasePlayer();
    void SetHolding(bool isHolding);

    float _captureDuration = 5;         // seconds
    float _timeReductionPerAction = 1;  // seconds
    SoundRef _snapSound;
    SoundRef _releaseSound;
    Ref<Animator> _jaws;  // its "IsShut" follows the hold
    /// A held player cannot look down, so this stays in front of their eyes to take the presses.
    Ref<Object> _handle;
    Ref<PlayerInteraction> _capturedPlayer;
    bool _isHoldingPlayer = false;
    bool _ownsCountdown = false;
};

}  // namespace nightlark
