// The notice that counts down to a forced interstitial.
#pragma once

#include "engine/canvas/image.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

class IdleInterstitialView final : public Component {
public:
    Event<> CloseClicked;

    void Describe(Fields& fields) override;

    /// Both in seconds.
    void Show(float remaining, float total);
    void UpdateProgress(float remaining, float total);
    void Hide();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Object> _root;
    Ref<Image> _progressBar;
    Ref<MobileButton> _closeButton;
};

}  // namespace nightlark
