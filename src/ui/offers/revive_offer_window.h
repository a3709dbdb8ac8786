// After a death: shows what the player would lose, and offers a revive for a rewarded ad.
#pragma once

#include "engine/canvas/text.h"
#include "ui/kit/base_window.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

class ReviveOfferWindow final : public BaseWindow {
public:
    Event<> ReviveClicked;
    Event<> DeclineClicked;

    void SetReviveAvailable(bool available);
    void SetButtonsInteractable(bool interactable);
    void SetLootInfo(int collectedCount, int totalCount, int totalPrice);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<MobileButton> _reviveButton;
    Ref<MobileButton> _declineButton;
    Ref<Text> _collectedItemsText;
    Ref<Text> _totalPriceText;
};

}  // namespace nightlark
