// Shows the selected tool in the player's hand.
#pragma once

#include "core/static_data/special_item_static_data.h"
#include "engine/scene/component.h"

namespace nightlark {

class SpecialItemHand final : public Component {
public:
    void Show(const SpecialItemStaticData* item);
    void Clear();

    void Describe(Fields& fields) override { fields.Required("holdPoint", _holdPoint); }

private:
    Ref<Object> _holdPoint;
    Ref<Object> _visibleItem;
};

}  // namespace nightlark
