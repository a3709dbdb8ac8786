/*
 * Drives an overlay whose bar empties as the time runs out, and passes a release of its close
 * button on as `CloseClicked`. A missing bar or button is skipped.
 */
#include "monetization/idle_interstitial_view.h"

namespace nightlark {

void IdleInterstitialView::Describe(Fields& fields) {
    fields.Optional("root", _root);
    fields.Optional("progressBar", _progressBar);
    fields.Optional("closeButton", _closeButton);
}

void IdleInterstitialView::Show(float remaining, float total) {
    if (_root) {
        _root->SetActive(true);
    }
    UpdateProgress(remaining, total);
}

void IdleInterstitialView::UpdateProgress(float remaining, float total) {
    if (_progressBar) {
        // With 2 of 5 seconds left the bar is 0.4 full. A total of 0 gives an empty bar instead of
        // a division by zero.
        _progressBar->SetFillAmount(total > 0 ? remaining / total : 0);
    }
}

void IdleInterstitialView::Hide() {
    if (_root) {
        _root->SetActive(false);
    }
    UpdateProgress(1, 1);
}

void IdleInterstitialView::OnCreate() {
    if (!_root) {
        _root = &Owner();
    }
    Hide();
}

void IdleInterstitialView::OnEnable() {
    if (_closeButton) {
        ListenWhileEnabled(_closeButton->PointerUp, [this] { CloseClicked.Raise(); });
    }
}

}  // namespace nightlark
