// The two tools that work at a distance. They follow the player's aim, not the focus.
#pragma once

#include "gameplay/tools/special_item_use_handler.h"

namespace nightlark {

class CameraJammerUseHandler final : public ISpecialItemUseHandler {
public:
    static constexpr float MaxDistance = 100;  // metres

    SpecialItemUseType UseType() const override { return SpecialItemUseType::CameraJammer; }
    bool TryUse(const SpecialItemStaticData& item, IInteractable* target,
                const SpecialItemUseContext& context) override;
};

class SleepDartUseHandler final : public ISpecialItemUseHandler {
public:
    SpecialItemUseType UseType() const override { return SpecialItemUseType::SleepDart; }
    bool TryUse(const SpecialItemStaticData& item, IInteractable* target,
                const SpecialItemUseContext& context) override;
};

}  // namespace nightlark
