// Tells the tutorial when a chest is opened.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class LootChest;

class TutorialChestReporter final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<LootChest> _chest;  // by default, the one on its own object
};

}  // namespace nightlark
