/*
 * Reads one kind of loot from its record, where the id and the template are required and the other
 * keys are optional.
 */
#include "core/static_data/item_static_data.h"

namespace nightlark {

void ItemStaticData::Describe(Fields& fields) {
    fields.Required("id", _id);
    fields.Optional("label", Label);
    fields.Optional("icon", Icon);
    fields.Optional("price", Price);
    fields.Optional("weight", Weight);
    fields.Optional("rarity", Rarity);
    fields.Optional("isHeavy", IsHeavy);
    fields.Optional("isNoisy", IsNoisy);
    fields.Required("template", Template);
    fields.Optional("holdLocalPosition", HoldLocalPosition);
    fields.Optional("holdLocalRotation", HoldLocalRotation);
    // Must follow the reading of `weight`. At the limit of 0.9 a heavy item still leaves a tenth
    // of the walking speed.
    fields.Check(Weight >= 0 && Weight <= 0.9f, "expected a weight from 0 to 0.9");
}

}  // namespace nightlark
