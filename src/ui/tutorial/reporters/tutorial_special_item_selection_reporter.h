// Tells the tutorial when a lockpick is taken in hand.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class SpecialItemInventory;

class TutorialSpecialItemSelectionReporter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<SpecialItemInventory> _inventory;  // by default, the one on its own object
};

}  // namespace nightlark
