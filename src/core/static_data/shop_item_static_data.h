// One offer of the tool shop.
#pragma once

#include <string>

#include "core/static_data/special_item_static_data.h"

namespace nightlark {

class ShopItemStaticData final : public Asset {
public:
    const std::string& Id() const { return _id; }
    /// Null for an offer without a tool.
    const SpecialItemStaticData* SpecialItem() const { return _specialItem; }
    int Price() const { return _price; }
    int MaxCount() const { return _maxCount; }
    nightlark::TutorialHighlightKey TutorialHighlightKey() const { return _tutorialHighlightKey; }

    void Describe(Fields& fields) override {
        fields.Required("id", _id);
        fields.Optional("specialItem", _specialItem);
        fields.Optional("price", _price);
        fields.Optional("maxCount", _maxCount);
        fields.Optional("tutorialHighlightKey", _tutorialHighlightKey);
    }

private:
    std::string _id;
    const SpecialItemStaticData* _specialItem = nullptr;
    int _price = 100;
    int _maxCount = 99;  // the most that the player may own
    nightlark::TutorialHighlightKey _tutorialHighlightKey = nightlark::TutorialHighlightKey::None;
};

}  // namespace nightlark
