// Offers a tool for a rewarded ad. The game is paused while it is open.
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "ui/kit/base_window.h"
#include "ui/kit/mobile_button.h"

namespace nightlark {

class RewardOfferWindow final : public BaseWindow {
public:
    Event<> WatchClicked;
    Event<> CloseClicked;

    /// An empty icon leaves the template's own.
    void SetContent(const std::string& title, const std::string& description,
                    const std::string& rewardText, const Sprite& icon);
    void SetButtonsInteractable(bool interactable);

    void Open() override;
    void Close() override;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDestroy() override;

    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
    Ref<Text> _rewardText;
    Ref<Image> _rewardIcon;
    Ref<MobileButton> _watchButton;
    Ref<MobileButton> _closeButton;
    bool _isOpen = false;
};

}  // namespace nightlark
