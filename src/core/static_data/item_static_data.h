// One kind of loot.
#pragma once

#include <string>

#include "core/static_data/enums.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"

namespace nightlark {

class ItemStaticData final : public Asset {
public:
    std::string Label;
    Sprite Icon;
    int Price = 0;
    float Weight = 0;  // the fraction of the walking speed that carrying it costs, when it is heavy
    nightlark::Rarity Rarity = nightlark::Rarity::Common;
    bool IsHeavy = false;
    bool IsNoisy = false;
    const nightlark::Template* Template = nullptr;
    Vec3 HoldLocalPosition;
    Vec3 HoldLocalRotation;  // degrees

    const std::string& Id() const { return _id; }

    void Describe(Fields& fields) override;

private:
    std::string _id;
};

}  // namespace nightlark
