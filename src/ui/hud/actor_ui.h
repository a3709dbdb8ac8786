// Keeps the health bar in step with the player's health.
#pragma once

#include "ui/hud/hp_bar.h"

namespace nightlark {

class PlayerHealth;

class ActorUI final : public Component {
public:
    /// The bar stays full until the first change.
    void Construct(PlayerHealth& playerHealth);

    void Describe(Fields& fields) override;

private:
    Ref<HpBar> _hpBar;
};

}  // namespace nightlark
