/*
 * Fixes an end time on the real clock at creation, then works out the text, bar and views afresh
 * from the time left on every suspended frame. Presses are passed on as events; the card doesn't
 * hide itself.
 */
#include "sdk/mediation/placeholder_ad.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"

namespace nightlark::sdk {

void PlaceholderAd::Describe(Fields& fields) {
    fields.Optional("duration", _duration);
    fields.Optional("closesEarly", _closesEarly);
    fields.Required("card", _card);
    fields.Required("closeButton", _closeButton);
    fields.Required("countdownText", _countdownText);
    fields.Required("progressBar", _progressBar);
    fields.Required("waitingView", _waitingView);
    fields.Required("finishedView", _finishedView);
    // Refresh divides by it, and the clamp in SecondsLeft needs an upper bound that isn't below 0.
    fields.Check(_duration > 0, "duration is above 0");
}

void PlaceholderAd::OnCreate() {
    _endTime = Time::Real() + _duration;
    Listen(Application::Current().SuspendedFrame, [this] { Refresh(); });
    Listen(_card->Clicked, [this] { Clicked.Raise(); });
    Listen(_closeButton->Clicked, [this] { Closed.Raise(SecondsLeft() == 0); });
    Refresh();
}

float PlaceholderAd::SecondsLeft() const {
    // The clamp gives exactly 0 once time is up, so callers may compare with ==.
    return std::clamp(static_cast<float>(_endTime - Time::Real()), 0.0f, _duration);
}

void PlaceholderAd::Refresh() {
    const float left = SecondsLeft();
    // Rounding up shows 3 at 2.1 seconds left, and 0 only at the end.
    _countdownText->SetText(fmt::format("{:.0f}", std::ceil(left)));
    _progressBar->SetFillAmount(1 - left / _duration);
    _waitingView->SetActive(left > 0);
    _finishedView->SetActive(left == 0);
    _closeButton->Owner().SetActive(_closesEarly || left == 0);
}

}  // namespace nightlark::sdk
