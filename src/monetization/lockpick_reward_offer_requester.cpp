/*
 * Runs one offer from the check to the reward: `TryShow` opens the window, a click on watch asks
 * for a rewarded ad, and its result either gives the lockpick or lets the player try again.
 * `_isShowing` keeps a second offer from opening over the first. The window is created once, and
 * used again for as long as it exists.
 */
#include "monetization/lockpick_reward_offer_requester.h"

#include "core/factories/ui_factory.h"
#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "core/services/service_locator.h"
#include "gameplay/tools/special_item_inventory.h"
#include "monetization/ads_service.h"
#include "ui/offers/reward_offer_window.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

/// The count of the first slot whose tool `matches`, or 0.
int CountOf(const SpecialItemInventory& inventory, auto&& matches) {
    for (int index = 0; index < inventory.SlotCount(); ++index) {
        const SpecialItemSlot& slot = *inventory.GetSlot(index);
        // `HasItems` is tested first, so `matches` is only asked about the tool of a slot that
        // holds something.
        if (slot.HasItems() && matches(*slot.Item())) {
            return slot.Count();
        }
    }
    return 0;
}

bool IsLockpick(const SpecialItemStaticData& tool) {
    return tool.UseType() == SpecialItemUseType::Lockpick;
}

}  // namespace

void LockpickRewardOfferRequester::Describe(Fields& fields) {
    fields.Optional("legendaryLockpick", _legendaryLockpick);
    fields.Optional("offerIcon", _offerIcon);
    fields.Optional("title", _title);
    fields.Optional("description", _description);
    fields.Optional("rewardText", _rewardText);
    fields.Optional("inventory", _inventory);
    fields.Optional("uiParent", _uiParent);
}

void LockpickRewardOfferRequester::OnCreate() {
    const ServiceLocator& services = ServiceLocator::Container();
    _adsService = services.Single<IAdsService>();
    _uiFactory = services.Single<IUIFactory>();
    _progressService = services.Single<IPersistentProgressService>();
    _saveLoadService = services.Single<ISaveLoadService>();
    _tutorialService = services.Single<ITutorialService>();
    if (!_inventory) {
        _inventory = Find<SpecialItemInventory>();
    }
}

bool LockpickRewardOfferRequester::TryShow() {
    // Without a tutorial service the tutorial counts as completed.
    if (_tutorialService && !_tutorialService->IsCompleted()) {
        Log::Info("[LockpickRewardOfferRequester] Offer blocked by tutorial.");
        return false;
    }
    if (_isShowing || !_adsService || !_uiFactory) {
        return false;
    }
    if (!_legendaryLockpick) {
        Log::Warning("[LockpickRewardOfferRequester] Legendary lockpick is not assigned.");
        return false;
    }
    if (!_inventory) {
        Log::Warning("[LockpickRewardOfferRequester] SpecialItemInventory is not assigned.");
        return false;
    }
    // Any tool used as a lockpick blocks the offer, not only the legendary one.
    if (CountOf(*_inventory, IsLockpick) > 0) {
        return false;
    }
    OpenOffer();
    return true;
}

void LockpickRewardOfferRequester::OpenOffer() {
    _isShowing = true;
    // The listeners are added only along with a new window. Adding them at each opening would
    // handle one click several times.
    if (!_window) {
        _window = &_uiFactory->CreateRewardOfferWindow(_uiParent.Get());
        Listen(_window->WatchClicked, [this] { OnWatchClicked(); });
        Listen(_window->CloseClicked, [this] { OnCloseClicked(); });
    }
    _window->SetContent(_title, _description, _rewardText, _offerIcon);
    // A granted reward closes the window with its buttons still off, so the next opening has to
    // turn them on.
    _window->SetButtonsInteractable(true);
    _window->Open();
}

void LockpickRewardOfferRequester::OnWatchClicked() {
    // The window can still be touched while it shrinks away.
    if (!_isShowing) {
        return;
    }
    // Keeps a second tap from asking for another ad while the first is pending.
    _window->SetButtonsInteractable(false);
    // The result can come after this component is gone, so the callback holds a `Ref` and tests it
    // before use.
    const auto onResult = [self = Ref(this)](bool isGranted) {
        if (self) {
            self->OnRewardedResult(isGranted);
        }
    };
    _adsService->ShowRewarded(AdPlacement::RewardLegendaryLockpick, onResult, /*useFallback=*/true);
}

void LockpickRewardOfferRequester::OnCloseClicked() {
    _isShowing = false;
    // The window closes when the ad reports back, whatever the result. The callback captures the
    // window and not this component, so it does not need the component to be alive.
    _adsService->ShowTriggerInterstitial(AdPlacement::WindowClosed, [window = _window](bool) {
        if (window) {
            window->Close();
        }
    });
}

void LockpickRewardOfferRequester::OnRewardedResult(bool isGranted) {
    // The reward comes before the window check, so a player who watched the ad gets it even if the
    // window is gone.
    if (isGranted) {
        GiveLockpick();
        _isShowing = false;
    }
    if (!_window) {
        return;
    }
    if (isGranted) {
        _window->Close();
    } else {
        _window->SetButtonsInteractable(true);
    }
}

void LockpickRewardOfferRequester::GiveLockpick() {
    // `SetItemCount` is given the new total and not an increment: a slot with 2 leads to 3, and no
    // slot to 1. The tool is matched by address, so another lockpick does not count.
    const int count =
        CountOf(*_inventory, [this](auto& tool) { return &tool == _legendaryLockpick; }) + 1;
    // The record goes first. It follows the tool bar, so adding to it afterwards would give two.
    PlayerProgress* progress = _progressService ? _progressService->Progress() : nullptr;
    if (progress) {
        progress->AddSpecialItem(_legendaryLockpick->Type(), 1);
    }
    _inventory->SetItemCount(_legendaryLockpick, count);
    // Without a progress record the tool still reaches the inventory, but nothing is saved.
    if (progress && _saveLoadService) {
        _saveLoadService->SaveProgress();
    }
    Log::Info("[LockpickRewardOfferRequester] Legendary lockpick rewarded.");
}

}  // namespace nightlark
