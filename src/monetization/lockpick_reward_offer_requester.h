// Offers a legendary lockpick for a rewarded ad to a player who tries a lock without any.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nightlark {

class RewardOfferWindow;
class SpecialItemInventory;
class SpecialItemStaticData;

class LockpickRewardOfferRequester final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets the parent of the offer window.
    void Construct(Object* uiParent) { _uiParent = uiParent; }
    /// True when the offer opened.
    bool TryShow();

private:
    void OnCreate() override;
    bool HasAnyLockpick() const;
    void OpenOffer();
    void OnWatchClicked();
    void OnCloseClicked();
    void OnRewardedResult(bool isGranted);
    void GiveLockpick();

    SpecialItemStaticData* _legendaryLockpick = nullptr;
    std::string _title = "Нет отмычки";
    std::string _description = "Посмотри рекламу и получи легендарную отмычку.";
    std::string _rewardText = "Легендарная отмычка";
    Ref<SpecialItemInventory> _inventory;
    Ref<RewardOfferWindow> _window;
    Ref<Object> _uiParent;
    bool _isShowing = false;
};

}  // namespace nightlark
