/*
 * Turns releases of the two buttons into WatchClicked and CloseClicked and leaves the reaction to
 * listeners: neither handler closes the window itself. Open stops game time and Close starts it
 * again, while _isOpen records which came last so that OnDestroy can undo a pause.
 */
#include "ui/offers/reward_offer_window.h"

#include "ui/kit/optional_parts.h"

namespace nightlark {

void RewardOfferWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Optional("titleText", _titleText);
    fields.Optional("descriptionText", _descriptionText);
    fields.Optional("rewardText", _rewardText);
    fields.Optional("rewardIcon", _rewardIcon);
    fields.Optional("watchButton", _watchButton);
    fields.Optional("closeButton", _closeButton);
}

void RewardOfferWindow::OnEnable() {
    if (_watchButton) {
        ListenWhileEnabled(_watchButton->PointerUp, [this] { WatchClicked.Raise(); });
    }
    if (_closeButton) {
        ListenWhileEnabled(_closeButton->PointerUp, [this] { CloseClicked.Raise(); });
    }
}

// Covers destruction without a Close, which would leave the time scale at 0 for the rest of the
// game. A window that isn't open leaves the scale alone.
void RewardOfferWindow::OnDestroy() {
    if (_isOpen) {
        Time::SetScale(1);
    }
}

void RewardOfferWindow::SetContent(const std::string& title, const std::string& description,
                                   const std::string& rewardText, const Sprite& icon) {
    SetText(_titleText, title);
    SetText(_descriptionText, description);
    SetText(_rewardText, rewardText);
    // The texts have no such check: an empty string is passed on to its label.
    if (icon) {
        SetSprite(_rewardIcon, icon);
    }
}

void RewardOfferWindow::SetButtonsInteractable(bool interactable) {
    SetInteractable(_watchButton, interactable);
    SetInteractable(_closeButton, interactable);
}

void RewardOfferWindow::Open() {
    BaseWindow::Open();
    _isOpen = true;
    Time::SetScale(0);
}

void RewardOfferWindow::Close() {
    BaseWindow::Close();
    _isOpen = false;
    Time::SetScale(1);
}

}  // namespace nightlark
