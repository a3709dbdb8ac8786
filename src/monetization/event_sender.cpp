/*
 * Sends the game's analytics events. Each Report method fixes one event name and its parameter
 * keys, and all of them go through SendEvent, which turns the parameters into JSON for the
 * analytics SDK. One sender serves the application: the first to be created registers itself,
 * stays across scenes and reports the session, and later ones destroy themselves. The names and
 * keys are what the analytics receives, so changing one changes the data and not just the code.
 */
#include "monetization/event_sender.h"

#include "engine/device/preferences.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "sdk/analytics/analytics_sdk.h"

namespace nightlark {
namespace {

constexpr std::string_view FirstStartKey = "FirstStart";

struct KeptSender {
    Ref<EventSender> instance;
};

}  // namespace

// Null until OnCreate has registered a sender, so callers test it, as Report in the ads service
// does.
EventSender* EventSender::Instance() {
    return PerApplication<KeptSender>().instance.Get();
}

void EventSender::OnCreate() {
    // Detached before the object is kept across scenes, so that it does not hang on a parent that
    // belongs to one scene.
    Owner().SetParent(nullptr);
    // A further sender, as when a scene that holds one loads again, leaves here before it reports,
    // so session_start is not sent a second time.
    if (Instance()) {
        Destroy(Owner());
        return;
    }
    PerApplication<KeptSender>().instance = this;
    KeepAcrossScenes(Owner());

    ReportSessionStart();
    Preferences& preferences = Preferences::Current();
    // Any value but 0 means that an earlier launch got this far. The first launch sends
    // session_start and then first_open, later ones session_start alone.
    if (preferences.GetInt(FirstStartKey) == 0) {
        ReportFirstOpen();
        // Set after the report: a launch cut off between the two sends first_open again rather
        // than never.
        preferences.SetInt(FirstStartKey, 1);
        preferences.Flush();
    }
}

void EventSender::OnPause(bool paused) {
    // Only entering a pause sends session_end; a call with false sends nothing.
    if (paused) {
        ReportSessionEnd();
    }
}

void EventSender::OnQuit() {
    ReportSessionEnd();
}

// The values may be views into the caller's strings, which need to live only until this returns:
// BuildJson copies them into its text. An empty list gives {}.
void EventSender::SendEvent(std::string_view eventName, const EventParameters& parameters) {
    sdk::AnalyticsSdk().ReportEvent(eventName, BuildJson(parameters));
}

void EventSender::ReportSessionStart() {
    SendEvent("session_start");
}

void EventSender::ReportFirstOpen() {
    SendEvent("first_open");
}

void EventSender::ReportSessionEnd() {
    SendEvent("session_end");
}

void EventSender::ReportGameplayStart() {
    SendEvent("gameplay_start");
}

void EventSender::ReportTutorialStarted() {
    SendEvent("tutorial_started");
}

void EventSender::ReportTutorialStepStarted(std::string_view step) {
    SendEvent("tutorial_step_started", {{"step", step}});
}

void EventSender::ReportTutorialStepCompleted(std::string_view step) {
    SendEvent("tutorial_step_completed", {{"step", step}});
}

void EventSender::ReportTutorialCompleted() {
    SendEvent("tutorial_completed");
}

void EventSender::ReportHubEntered() {
    SendEvent("hub_entered");
}

void EventSender::ReportLevelSelected(std::string_view levelId) {
    SendEvent("level_selected", {{"level_id", levelId}});
}

void EventSender::ReportLevelStartClicked(std::string_view levelId) {
    SendEvent("level_start_clicked", {{"level_id", levelId}});
}

void EventSender::ReportMissionStarted(std::string_view levelId) {
    SendEvent("mission_started", {{"level_id", levelId}});
}

// The keys keep the order of the list: 3 of 10 items worth 450 in level "a" give {"level_id": "a",
// "stolen_items": 3, "total_items": 10, "stolen_value": 450}.
void EventSender::ReportMissionCompleted(std::string_view levelId, int stolenItems, int totalItems,
                                         int stolenValue) {
    SendEvent("mission_completed", {{"level_id", levelId},
                                    {"stolen_items", stolenItems},
                                    {"total_items", totalItems},
                                    {"stolen_value", stolenValue}});
}

void EventSender::ReportMissionFailed(std::string_view levelId, std::string_view reason,
                                      int stolenItems, int stolenValue) {
    SendEvent("mission_failed", {{"level_id", levelId},
                                 {"reason", reason},
                                 {"stolen_items", stolenItems},
                                 {"stolen_value", stolenValue}});
}

void EventSender::ReportPlayerDeath(std::string_view cause) {
    SendEvent("player_death", {{"cause", cause}});
}

void EventSender::ReportReviveOfferShown(std::string_view source) {
    SendEvent("revive_offer_shown", {{"source", source}});
}

void EventSender::ReportReviveRewardedClicked(std::string_view source) {
    SendEvent("revive_rewarded_clicked", {{"source", source}});
}

void EventSender::ReportReviveSuccess(std::string_view source) {
    SendEvent("revive_success", {{"source", source}});
}

void EventSender::ReportReviveDeclined(std::string_view source) {
    SendEvent("revive_declined", {{"source", source}});
}

void EventSender::ReportItemPicked(std::string_view itemId, std::string_view rarity, int price,
                                   bool isHeavy) {
    SendEvent("item_picked",
              {{"item_id", itemId}, {"rarity", rarity}, {"price", price}, {"is_heavy", isHeavy}});
}

// The slot takes the place of the heavy flag that the other item events carry.
void EventSender::ReportItemStoredInPocket(std::string_view itemId, std::string_view rarity,
                                           int price, int slotIndex) {
    SendEvent(
        "item_stored_in_pocket",
        {{"item_id", itemId}, {"rarity", rarity}, {"price", price}, {"slot_index", slotIndex}});
}

void EventSender::ReportItemDropped(std::string_view itemId, std::string_view rarity, int price,
                                    bool isHeavy) {
    SendEvent("item_dropped",
              {{"item_id", itemId}, {"rarity", rarity}, {"price", price}, {"is_heavy", isHeavy}});
}

// VanLootZone reports this when an item's first collider enters. Its further colliders send
// nothing, but an item that has left entirely is reported again when it comes back.
void EventSender::ReportItemDeliveredToVan(std::string_view itemId, std::string_view rarity,
                                           int price, bool isHeavy) {
    SendEvent("item_delivered_to_van",
              {{"item_id", itemId}, {"rarity", rarity}, {"price", price}, {"is_heavy", isHeavy}});
}

// One event name covers locked and unlocked slots, which only the flag tells apart.
void EventSender::ReportPocketSlotClicked(int slotIndex, bool isUnlocked) {
    SendEvent("pocket_slot_clicked", {{"slot_index", slotIndex}, {"is_unlocked", isUnlocked}});
}

void EventSender::ReportLootSold(int itemCount, int totalValue) {
    SendEvent("loot_sold", {{"item_count", itemCount}, {"total_value", totalValue}});
}

void EventSender::ReportMoneyEarned(std::string_view source, int amount, int balance) {
    SendEvent("money_earned", {{"source", source}, {"amount", amount}, {"balance", balance}});
}

// Spending differs from earning by the event's name; the amount goes out with the sign the caller
// gave it.
void EventSender::ReportMoneySpent(std::string_view source, int amount, int balance) {
    SendEvent("money_spent", {{"source", source}, {"amount", amount}, {"balance", balance}});
}

// The opening type goes out under the key source, which the money and revive events use too.
void EventSender::ReportOpenShop(std::string_view openType) {
    SendEvent("open_shop", {{"source", openType}});
}

void EventSender::ReportShopItemBought(std::string_view itemId, int price, int balance) {
    SendEvent("shop_item_bought", {{"item_id", itemId}, {"price", price}, {"balance", balance}});
}

void EventSender::ReportShopItemBuyFailed(std::string_view itemId, int price, int balance,
                                          std::string_view reason) {
    SendEvent("shop_item_buy_failed",
              {{"item_id", itemId}, {"price", price}, {"balance", balance}, {"reason", reason}});
}

void EventSender::ReportSpecialItemSelected(std::string_view itemType) {
    SendEvent("special_item_selected", {{"item_type", itemType}});
}

void EventSender::ReportSpecialItemUsed(std::string_view itemType, std::string_view targetType) {
    SendEvent("special_item_used", {{"item_type", itemType}, {"target_type", targetType}});
}

void EventSender::ReportSpecialItemUseFailed(std::string_view itemType, std::string_view reason) {
    SendEvent("special_item_use_failed", {{"item_type", itemType}, {"reason", reason}});
}

void EventSender::ReportLockpickStarted(std::string_view targetType) {
    SendEvent("lockpick_started", {{"target_type", targetType}});
}

void EventSender::ReportLockpickSuccess(std::string_view targetType) {
    SendEvent("lockpick_success", {{"target_type", targetType}});
}

void EventSender::ReportLockpickFailed(std::string_view targetType, std::string_view reason) {
    SendEvent("lockpick_failed", {{"target_type", targetType}, {"reason", reason}});
}

void EventSender::ReportChestOpened() {
    SendEvent("chest_opened");
}

void EventSender::ReportTrapTriggered(std::string_view trapType) {
    SendEvent("trap_triggered", {{"trap_type", trapType}});
}

// The ads service sends this before it checks whether an ad may show, so refused requests are
// counted too.
void EventSender::ReportInterstitialRequested(std::string_view placement) {
    SendEvent("interstitial_requested", {{"placement", placement}});
}

// The ads service sends this only when the id given by the ads package equals that of the current
// request.
void EventSender::ReportInterstitialStarted(std::string_view placement) {
    SendEvent("interstitial_started", {{"placement", placement}});
}

void EventSender::ReportInterstitialSuccess(std::string_view placement) {
    SendEvent("interstitial_success", {{"placement", placement}});
}

// The reason is a short code such as not_ready or not_completed, or else the error message of the
// ads package, whose quotes and control characters are escaped on the way.
void EventSender::ReportInterstitialFailed(std::string_view placement, std::string_view reason) {
    SendEvent("interstitial_failed", {{"placement", placement}, {"reason", reason}});
}

// Follows both success and not_completed, but not a refusal, where no ad was asked of the package.
void EventSender::ReportInterstitialClosed(std::string_view placement) {
    SendEvent("interstitial_closed", {{"placement", placement}});
}

void EventSender::ReportRewardedRequested(std::string_view placement) {
    SendEvent("rewarded_requested", {{"placement", placement}});
}

void EventSender::ReportRewardedStarted(std::string_view placement) {
    SendEvent("rewarded_started", {{"placement", placement}});
}

void EventSender::ReportRewardedSuccess(std::string_view placement) {
    SendEvent("rewarded_success", {{"placement", placement}});
}

// Besides refusal codes and error messages, the reason may be reward_not_granted, when the package
// answered without a reward.
void EventSender::ReportRewardedFailed(std::string_view placement, std::string_view reason) {
    SendEvent("rewarded_failed", {{"placement", placement}, {"reason", reason}});
}

// Comes after the success or failed event of the same answer and repeats its result, so it can be
// read without them.
void EventSender::ReportRewardedClosed(std::string_view placement, bool rewardGranted) {
    SendEvent("rewarded_closed", {{"placement", placement}, {"reward_granted", rewardGranted}});
}

}  // namespace nightlark
