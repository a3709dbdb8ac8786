// The card that the mediation stand-in shows in place of a full-screen ad.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace nightlark::sdk {

/// It counts down on real time, because the game is suspended behind it.
class PlaceholderAd final : public Component {
public:
    Event<> Clicked;
    /// Raised with whether the countdown had ended.
    Event<bool> Closed;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    float SecondsLeft() const;
    void Refresh();

    float _duration = 3;  // seconds
    bool _closesEarly = false;
    Ref<Button> _card;
    Ref<Button> _closeButton;
    Ref<Text> _countdownText;
    Ref<Image> _progressBar;
    Ref<Object> _waitingView;
    Ref<Object> _finishedView;
    double _endTime = 0;
};

}  // namespace nightlark::sdk
