// A camera that raises the alarm for as long as the player stands in its view cone.
#pragma once

#include "security/traps/jammable_trap.h"

namespace nightlark {

class PlayerHealth;

class SecurityCameraTrap final : public JammableTrap {
public:
    void Describe(Fields& fields) override;

    std::string GetInteractionLabel(const SpecialItemStaticData* /*item*/) const override {
        return "Disable camera";
    }

    void DetectPlayer(const PlayerHealth* player);

private:
    void OnActivated(Vec3 triggerPosition) override;
    Routine JamRoutine(float duration) override;
    Routine BlinkViewConeRoutine();
    void SetViewConeShown(bool isShown);

    Ref<Object> _viewCone;
    SoundRef _turnOnSound;
    bool _isJammed = false;
};

}  // namespace nightlark
