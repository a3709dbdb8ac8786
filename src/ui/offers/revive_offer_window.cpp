/*
 * Adds two buttons and two lines of loot text to the base window. Clicks are only passed on as
 * events: the window does not close itself or lock its buttons, which is left to the listeners.
 */
#include "ui/offers/revive_offer_window.h"

#include "ui/kit/optional_parts.h"

namespace nightlark {

void ReviveOfferWindow::Describe(Fields& fields) {
    // Without this call the group, background and panel of the base window would stay unbound.
    BaseWindow::Describe(fields);
    fields.Optional("reviveButton", _reviveButton);
    fields.Optional("declineButton", _declineButton);
    fields.Optional("collectedItemsText", _collectedItemsText);
    fields.Optional("totalPriceText", _totalPriceText);
}

void ReviveOfferWindow::OnEnable() {
    if (_reviveButton) {
        ListenWhileEnabled(_reviveButton->PointerUp, [this] { ReviveClicked.Raise(); });
    }
    if (_declineButton) {
        ListenWhileEnabled(_declineButton->PointerUp, [this] { DeclineClicked.Raise(); });
    }
}

void ReviveOfferWindow::SetReviveAvailable(bool available) {
    if (_reviveButton) {
        // Removes the button from view, whereas `SetButtonsInteractable` leaves it visible in its
        // disabled look.
        _reviveButton->Owner().SetActive(available);
    }
}

void ReviveOfferWindow::SetButtonsInteractable(bool interactable) {
    SetInteractable(_reviveButton, interactable);
    SetInteractable(_declineButton, interactable);
}

void ReviveOfferWindow::SetLootInfo(int collectedCount, int totalCount, int totalPrice) {
    // For 3 of 10 items this reads 3/10, with the 3 coloured and enlarged.
    SetText(_collectedItemsText,
            fmt::format("Stolen items: <color=#FFDB02><size=120%>{0}</size></color>/{1}",
                        collectedCount, totalCount));
    SetText(_totalPriceText, fmt::format("You will lose: <color=#00FF05><size=115%>$</size></color>"
                                         "<color=#FFDB02><size=120%>{0}</size></color>",
                                         totalPrice));
}

}  // namespace nightlark
