/*
 * Presents one shop offer: fixed details are written once in Construct, while the stored count and
 * the buy button's state come in through Refresh. The row makes no purchase itself; it raises
 * BuyClicked with the offer's id and leaves the decision to its listener. Rarity picks a colour
 * that is embedded in the text as a rich-text tag.
 */
#include "ui/hub/shop_item_view.h"

#include "core/static_data/shop_item_static_data.h"
#include "ui/kit/optional_parts.h"

namespace nightlark {
namespace {

// Gives six hex digits and drops alpha. Clamping keeps each channel within two digits: 0.15, 0.55,
// 1 become 38, 140, 255, which is 268CFF.
std::string ToHex(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void ShopItemView::Describe(Fields& fields) {
    fields.Optional("icon", _icon);
    fields.Optional("labelText", _labelText);
    fields.Optional("rarityText", _rarityText);
    fields.Optional("priceText", _priceText);
    fields.Optional("countText", _countText);
    fields.Optional("buyButton", _buyButton);
    fields.Optional("tutorialHighlightTarget", _tutorialHighlightTarget);
    fields.Optional("buyButtonRect", _buyButtonRect);
    fields.Optional("commonColor", _commonColor);
    fields.Optional("rareColor", _rareColor);
    fields.Optional("epicColor", _epicColor);
    fields.Optional("legendaryColor", _legendaryColor);
}

void ShopItemView::Construct(const ShopItemStaticData& shopItem) {
    _shopItem = &shopItem;
    // Scripts find a row by this name.
    Owner().SetName(shopItem.Id());
    if (_buyButton) {
        // The id is read from the stored offer at the time of the click, so the offer data must
        // outlive the row.
        Listen(_buyButton->PointerUp, [this] { BuyClicked.Raise(_shopItem->Id()); });
    }
    FillStaticInfo();
    SetUpTutorialMarker();
}

void ShopItemView::Refresh(int ownedCount, bool canBuy) {
    // Called again after purchases, so it touches only what can change; the parts are optional.
    SetText(_countText, fmt::format("Storage: {0}", ownedCount));
    SetInteractable(_buyButton, canBuy);
}

std::string ShopItemView::ItemId() const {
    return _shopItem ? _shopItem->Id() : std::string();
}

void ShopItemView::FillStaticInfo() {
    const SpecialItemStaticData* tool = _shopItem->SpecialItem();
    // An offer without a tool leaves the icon and texts as they were, the price included.
    if (!tool) {
        return;
    }
    SetSprite(_icon, tool->Icon());
    SetText(_labelText, tool->Label());
    SetText(_rarityText, fmt::format("Rarity: <color=#{0}>{1}</color>",
                                     ToHex(ColorOf(tool->Rarity())), EnumName(tool->Rarity())));
    SetText(_priceText, std::to_string(_shopItem->Price()));
}

void ShopItemView::SetUpTutorialMarker() {
    if (!_tutorialHighlightTarget) {
        return;
    }
    // Switched off first, so that an offer without a key ends with no highlight.
    _tutorialHighlightTarget->DisableHighlight();
    if (const auto key = _shopItem->TutorialHighlightKey(); key != TutorialHighlightKey::None) {
        // The frame goes round the buy button's rectangle when one is assigned, otherwise round
        // the whole row.
        _tutorialHighlightTarget->Construct(TutorialStep::BuyLockpick, key,
                                            _buyButtonRect ? _buyButtonRect.Get() : Find<UiRect>());
    }
}

Color ShopItemView::ColorOf(Rarity rarity) const {
    switch (rarity) {
        case Rarity::Rare:
            return _rareColor;
        case Rarity::Epic:
            return _epicColor;
        case Rarity::Legendary:
            return _legendaryColor;
        // Common and any value without a case of its own share this colour, so a new rarity still
        // gets one.
        default:
            return _commonColor;
    }
}

}  // namespace nightlark
