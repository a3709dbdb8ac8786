// One kind of tool.
#pragma once

#include <string>

#include "core/static_data/enums.h"
#include "engine/audio/sound_ref.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"

namespace nightlark {

// Describe fills the private fields while content loads, and the getters then hand them out
// read-only. StaticDataService keys its table by the name of Type, so two records can't share a
// type.
class SpecialItemStaticData final : public Asset {
public:
    const std::string& Label() const { return _label; }
    SpecialItemType Type() const { return _type; }
    SpecialItemUseType UseType() const { return _useType; }
    const Sprite& Icon() const { return _icon; }
    // Null when the record names no template, so check it before use; the same goes for
    // ProjectileTemplate.
    const Template* HandTemplate() const { return _handTemplate; }
    Vec3 HoldLocalPosition() const { return _holdLocalPosition; }
    Vec3 HoldLocalRotation() const { return _holdLocalRotation; }
    float SuccessChance() const { return _successChance; }
    float UseDuration() const { return _useDuration; }
    bool ConsumeOnSuccess() const { return _consumeOnSuccess; }
    bool ConsumeOnFail() const { return _consumeOnFail; }
    const Template* ProjectileTemplate() const { return _projectileTemplate; }
    float ProjectileSpeed() const { return _projectileSpeed; }
    float EffectDuration() const { return _effectDuration; }
    SoundRef UseSound() const { return _useSound; }
    // The enum is written with its namespace because this method's name hides it inside the class.
    nightlark::Rarity Rarity() const { return _rarity; }

    void Describe(Fields& fields) override;

private:
    std::string _label;
    SpecialItemType _type = SpecialItemType::Lockpick_Common;
    SpecialItemUseType _useType = SpecialItemUseType::Lockpick;
    Sprite _icon;
    const Template* _handTemplate = nullptr;
    Vec3 _holdLocalPosition;
    Vec3 _holdLocalRotation;      // degrees
    float _successChance = 0.5f;  // 0 to 1
    float _useDuration = 3;       // seconds
    // This flag and the next are read separately, so a record may set both or neither. With the
    // defaults, only a failed use consumes the item.
    bool _consumeOnSuccess = false;
    bool _consumeOnFail = true;
    const Template* _projectileTemplate = nullptr;
    float _projectileSpeed = 12;  // metres a second
    float _effectDuration = 60;   // seconds
    SoundRef _useSound;
    nightlark::Rarity _rarity = nightlark::Rarity::Common;
};

}  // namespace nightlark
