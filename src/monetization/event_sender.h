// The one channel of the game's analytics. Callers skip a report when there is no sender:
//
//     if (auto* events = EventSender::Instance()) {
//         events->ReportHubEntered();
//     }
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "monetization/event_parameters.h"

namespace nightlark {

/// The first one created lives for the whole run; any later one destroys its own object.
class EventSender final : public Component {
public:
    // Gives a pointer, not a reference, so that having no sender can be told as null; the pointer
    // must be tested before a report is called on it.
    static EventSender* Instance();

    // Left out, `parameters` binds to an empty temporary that dies at the end of the calling
    // statement, so the reference must not be kept after the call. The same holds for `eventName`,
    // which may view a temporary string.
    void SendEvent(std::string_view eventName, const EventParameters& parameters = {});

    // Session.
    void ReportSessionStart();
    void ReportFirstOpen();
    void ReportSessionEnd();
    void ReportGameplayStart();

    // Tutorial, hub and missions.
    void ReportTutorialStarted();
    // Nothing in the signatures ties a start to its completion, so a caller must pass the same
    // `step` text to both reports if the two are to be matched.
    void ReportTutorialStepStarted(std::string_view step);
    void ReportTutorialStepCompleted(std::string_view step);
    void ReportTutorialCompleted();
    void ReportHubEntered();
    void ReportLevelSelected(std::string_view levelId);
    void ReportLevelStartClicked(std::string_view levelId);
    void ReportMissionStarted(std::string_view levelId);
    // The three numbers share a type, and the compiler accepts them in a wrong order. Three items
    // stolen out of 8, worth 450 together, are passed as 3, 8, 450.
    void ReportMissionCompleted(std::string_view levelId, int stolenItems, int totalItems,
                                int stolenValue);
    // Takes no total, unlike the report of a completed mission: the same haul is passed here as 3,
    // 450 after the reason.
    void ReportMissionFailed(std::string_view levelId, std::string_view reason, int stolenItems,
                             int stolenValue);
    void ReportPlayerDeath(std::string_view cause);
    void ReportReviveOfferShown(std::string_view source);
    void ReportReviveRewardedClicked(std::string_view source);
    void ReportReviveSuccess(std::string_view source);
    void ReportReviveDeclined(std::string_view source);

    // Items and pockets.
    void ReportItemPicked(std::string_view itemId, std::string_view rarity, int price,
                          bool isHeavy);
    // The last argument is a slot number, where the neighbouring item reports take `isHeavy`. A
    // bool converts to int silently, so `true` passed here by mistake would be read as slot 1.
    void ReportItemStoredInPocket(std::string_view itemId, std::string_view rarity, int price,
                                  int slotIndex);
    void ReportItemDropped(std::string_view itemId, std::string_view rarity, int price,
                           bool isHeavy);
    void ReportItemDeliveredToVan(std::string_view itemId, std::string_view rarity, int price,
                                  bool isHeavy);
    void ReportPocketSlotClicked(int slotIndex, bool isUnlocked);

    // Economy.
    void ReportLootSold(int itemCount, int totalValue);
    // The amount goes before the balance, here and in the reports of spending and buying below;
    // both are plain ints, so a swap compiles.
    void ReportMoneyEarned(std::string_view source, int amount, int balance);
    void ReportMoneySpent(std::string_view source, int amount, int balance);
    void ReportOpenShop(std::string_view openType);
    void ReportShopItemBought(std::string_view itemId, int price, int balance);
    // The reason comes last, after the numbers.
    void ReportShopItemBuyFailed(std::string_view itemId, int price, int balance,
                                 std::string_view reason);

    // Tools, chests and traps.
    void ReportSpecialItemSelected(std::string_view itemType);
    void ReportSpecialItemUsed(std::string_view itemType, std::string_view targetType);
    // Has the same parameter types as `ReportSpecialItemUsed`, but the second text is a reason and
    // not a target.
    void ReportSpecialItemUseFailed(std::string_view itemType, std::string_view reason);
    void ReportLockpickStarted(std::string_view targetType);
    void ReportLockpickSuccess(std::string_view targetType);
    void ReportLockpickFailed(std::string_view targetType, std::string_view reason);
    void ReportChestOpened();
    void ReportTrapTriggered(std::string_view trapType);

    // Ads.
    void ReportInterstitialRequested(std::string_view placement);
    void ReportInterstitialStarted(std::string_view placement);
    void ReportInterstitialSuccess(std::string_view placement);
    void ReportInterstitialFailed(std::string_view placement, std::string_view reason);
    void ReportInterstitialClosed(std::string_view placement);
    void ReportRewardedRequested(std::string_view placement);
    void ReportRewardedStarted(std::string_view placement);
    void ReportRewardedSuccess(std::string_view placement);
    void ReportRewardedFailed(std::string_view placement, std::string_view reason);
    // Unlike the close of an interstitial, this one must also be told whether the reward was
    // given.
    void ReportRewardedClosed(std::string_view placement, bool rewardGranted);

private:
    // These overrides are private, yet virtual calls made through the base still reach them.
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace nightlark
