// Offers a legendary lockpick for a rewarded ad to a player who tries a lock without any.
#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"

namespace nightlark {

class IAdsService;
class IPersistentProgressService;
class ISaveLoadService;
class ITutorialService;
class IUIFactory;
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
    void OpenOffer();
    void OnWatchClicked();
    void OnCloseClicked();
    void OnRewardedResult(bool isGranted);
    void GiveLockpick();

    const SpecialItemStaticData* _legendaryLockpick = nullptr;
    Sprite _offerIcon;
    std::string _title = "Нет отмычки";
    std::string _description = "Посмотри рекламу и получи легендарную отмычку.";
    std::string _rewardText = "Легендарная отмычка";
    Ref<SpecialItemInventory> _inventory;
    IAdsService* _adsService = nullptr;
    IUIFactory* _uiFactory = nullptr;
    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    ITutorialService* _tutorialService = nullptr;
    Ref<RewardOfferWindow> _window;
    Ref<Object> _uiParent;
    bool _isShowing = false;
};

}  // namespace nightlark
