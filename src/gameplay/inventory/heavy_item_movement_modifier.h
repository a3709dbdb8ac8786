// Slows the player down under a heavy item.
#pragma once

#include "gameplay/inventory/player_inventory.h"
#include "player/body/first_person_controller.h"

namespace nightlark {

// Keeps the controller's speeds from OnCreate and works out each penalty from them, so penalties
// replace one another rather than add up, and 0 brings back full speed. With a base of 4, a
// penalty of 0.25 gives 3.
class HeavyItemMovementModifier final : public Component {
public:
    /// `penalty` is the fraction of the speed that is lost.
    void ApplyPenalty(float penalty) const {
        _controller->walkingSpeed = _baseWalkingSpeed * (1 - penalty);
        _controller->runningSpeed = _baseRunningSpeed * (1 - penalty);
    }

    void Describe(Fields& fields) override {
        fields.Required("controller", _controller);
        fields.Required("inventory", _inventory);
    }

private:
    void OnCreate() override {
        // Must be read before the first penalty overwrites the controller's speeds.
        _baseWalkingSpeed = _controller->walkingSpeed;
        _baseRunningSpeed = _controller->runningSpeed;
    }

    void OnEnable() override {
        ListenWhileEnabled(_inventory->HeavyPenaltyChanged,
                           [this](float penalty) { ApplyPenalty(penalty); });
    }

    Ref<FirstPersonController> _controller;
    Ref<PlayerInventory> _inventory;
    float _baseWalkingSpeed = 0;
    float _baseRunningSpeed = 0;
};

}  // namespace nightlark
