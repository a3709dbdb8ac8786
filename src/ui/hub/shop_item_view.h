// One offer's row in the tool shop.
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "ui/kit/mobile_button.h"
#include "ui/tutorial/highlight/tutorial_step_highlight_target.h"

namespace nightlark {

class ShopItemStaticData;

// Construct must come before clicks can be raised, and Refresh must follow it to fill in the count
// and the button's state. Missing parts are tolerated, as every reference is optional.
class ShopItemView final : public Component {
public:
    /// Raised with the offer's id.
    Event<const std::string&> BuyClicked;

    // Keeps a pointer to the offer rather than a copy.
    void Construct(const ShopItemStaticData& shopItem);
    // The caller decides canBuy; the row does not compare price and money.
    void Refresh(int ownedCount, bool canBuy);
    /// Empty without an offer.
    std::string ItemId() const;

    void Describe(Fields& fields) override;

private:
    void FillStaticInfo();
    void SetUpTutorialMarker();
    Color ColorOf(Rarity rarity) const;

    Ref<Image> _icon;
    Ref<Text> _labelText;
    Ref<Text> _rarityText;
    Ref<Text> _priceText;
    Ref<Text> _countText;
    Ref<MobileButton> _buyButton;
    Ref<TutorialStepHighlightTarget> _tutorialHighlightTarget;
    Ref<UiRect> _buyButtonRect;
    // The four rarity colours tint only the rarity's name in its text.
    Color _commonColor{0.55f, 0.55f, 0.55f, 1};
    Color _rareColor{0.15f, 0.55f, 1, 1};
    Color _epicColor{0.65f, 0.25f, 1, 1};
    Color _legendaryColor{1, 0.75f, 0.05f, 1};
    // Not owned, and null until Construct.
    const ShopItemStaticData* _shopItem = nullptr;
};

}  // namespace nightlark
