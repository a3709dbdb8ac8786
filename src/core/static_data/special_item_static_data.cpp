/*
 * Fills a special item's record from its content fields. All of them are optional, so a field that
 * is left out keeps the default from the header. That includes type, the key in StaticDataService:
 * two records that both omit it collide as Lockpick_Common, and loading fails.
 */
#include "core/static_data/special_item_static_data.h"

namespace nightlark {

void SpecialItemStaticData::Describe(Fields& fields) {
    fields.Optional("label", _label);
    fields.Optional("type", _type);
    fields.Optional("useType", _useType);
    fields.Optional("icon", _icon);
    fields.Optional("handTemplate", _handTemplate);
    fields.Optional("holdLocalPosition", _holdLocalPosition);
    fields.Optional("holdLocalRotation", _holdLocalRotation);
    fields.Optional("successChance", _successChance);
    fields.Optional("useDuration", _useDuration);
    fields.Optional("consumeOnSuccess", _consumeOnSuccess);
    fields.Optional("consumeOnFail", _consumeOnFail);
    fields.Optional("projectileTemplate", _projectileTemplate);
    fields.Optional("projectileSpeed", _projectileSpeed);
    fields.Optional("effectDuration", _effectDuration);
    fields.Optional("useSound", _useSound);
    fields.Optional("rarity", _rarity);
}

}  // namespace nightlark
