/*
 * Keeps one set of advertising settings, state and callbacks per application, and hands requests
 * to an `AdsLogic` built over them for the call. Provider events come back through handlers here,
 * which raise them again by ad type, so callers' subscriptions outlast a change of provider.
 * `Initialize` wires the logic to the application's pause and update events, and the updates move
 * the time that cooldowns are measured by.
 */
#include "vestory_master/ads/ads.h"

#include "vestory_master/ads/ads_logic.h"
#include "vestory_master/mediation/mediation_ads.h"
#include "vestory_master/utilities/app_events.h"

namespace nightlark::vestory {
namespace {

// Members are destroyed in reverse order, so the handlers go before the providers whose events
// they listen to.
struct Facade {
    Event<bool> bannerState;
    AdsSettings settings;
    AdsState state;
    std::map<AdType, Event<const std::string&>> startedCallbacks;
    std::map<AdType, Event<const std::string&>> completedCallbacks;
    std::map<AdType, Event<const std::string&, const std::string&>> errorCallbacks;
    std::map<AdType, Event<const AdRevenueData&>> revenueCallbacks;
    /// The last is in use. The others are kept because their loads and shows may still call back.
    std::vector<std::unique_ptr<IAdsProvider>> providers;
    std::vector<Subscription> providerHandlers;
};

Facade& Self() {
    return PerApplication<Facade>();
}

// Built for each use because it refers to one provider, and `SetProvider` may have changed which
// is current. Copies held by pending callbacks go on referring to the provider they started with.
AdsLogic Logic() {
    return {Self().settings, Self().state, Ads::Provider()};
}

void OnAdStarted(AdType type, const std::string& placement) {
    Self().startedCallbacks[type].Raise(placement);
}

void OnAdCompleted(AdType type, const std::string& placement) {
    // The logic clears its pause flag first, so listeners see the state as it is after the ad.
    Logic().OnAdCompleted(type);
    Self().completedCallbacks[type].Raise(placement);
}

void OnAdError(AdType type, const std::string& placement, const std::string& message) {
    Self().errorCallbacks[type].Raise(placement, message);
}

void OnAdRevenue(AdType type, const AdRevenueData& revenue) {
    Ads::Log(fmt::format("Revenue {} from {} ad", revenue.ToString(), EnumName(type)));
    Self().revenueCallbacks[type].Raise(revenue);
}

void RelayBannerState(bool isShown) {
    Self().bannerState.Raise(isShown);
}

}  // namespace

void Ads::Initialize(const AdsSettings& settings) {
    Self().settings = settings;
    // Subscribed before the provider starts, so an event raised during its start isn't missed.
    // `SetProvider` doesn't add this handler, so a custom provider has to be set before this call
    // to have its ads preloaded.
    Provider().OnInitialized.SubscribeForever([] { Logic().Preload(); });
    Logic().Initialize();
    // Subscribed after the logic has built its state, from which pauses and updates measure time.
    AppEvents::Instance().Paused.SubscribeForever([](bool paused) { Logic().OnPause(paused); });
    AppEvents::Instance().Updated.SubscribeForever([](float /*delta*/) { Logic().OnUpdate(); });
}

IAdsProvider& Ads::Provider() {
    // The default is made at first use, so setting another provider before that avoids creating
    // it.
    if (Self().providers.empty()) {
        SetProvider(std::make_unique<MediationAds>());
    }
    return *Self().providers.back();
}

void Ads::SetProvider(std::unique_ptr<IAdsProvider> provider) {
    std::vector<Subscription>& handlers = Self().providerHandlers;
    // The previous provider stays alive in the list, but its events no longer reach the callbacks
    // here.
    handlers.clear();
    handlers.push_back(provider->OnAdStarted.Subscribe(OnAdStarted));
    handlers.push_back(provider->OnAdCompleted.Subscribe(OnAdCompleted));
    handlers.push_back(provider->OnAdError.Subscribe(OnAdError));
    handlers.push_back(provider->OnAdRevenue.Subscribe(OnAdRevenue));
    handlers.push_back(provider->OnBannerState.Subscribe(RelayBannerState));
    // Moved last, since the subscriptions above go through `provider`. The object itself stays at
    // its address, so references to it hold even when the vector grows.
    Self().providers.push_back(std::move(provider));
}

AdSubscription Ads::AddStartedCallback(AdType types, const PlacementCallback& callback) {
    // `types` may combine several: 2 | 4 = 6 registers the callback for interstitial and rewarded
    // ads. The result owns these registrations, so the caller must keep it for as long as it wants
    // calls.
    return {Self().startedCallbacks, types, callback};
}

AdSubscription Ads::AddCompletedCallback(AdType types, const PlacementCallback& callback) {
    return {Self().completedCallbacks, types, callback};
}

AdSubscription Ads::AddErrorCallback(AdType types, const ErrorCallback& callback) {
    return {Self().errorCallbacks, types, callback};
}

AdSubscription Ads::AddRevenueCallback(AdType types, const RevenueCallback& callback) {
    return {Self().revenueCallbacks, types, callback};
}

void Ads::RemoveStartedCallback(AdType types, AdSubscription& callback) {
    callback.Remove(types);
}

void Ads::RemoveCompletedCallback(AdType types, AdSubscription& callback) {
    callback.Remove(types);
}

void Ads::RemoveErrorCallback(AdType types, AdSubscription& callback) {
    callback.Remove(types);
}

void Ads::RemoveRevenueCallback(AdType types, AdSubscription& callback) {
    callback.Remove(types);
}

Event<bool>& Ads::OnBannerState() {
    return Self().bannerState;
}

bool Ads::IsAdReady(AdType type) {
    return Logic().IsAdReady(type);
}

void Ads::ShowInterstitial(AdResultCallback callback, const std::string& placement) {
    Logic().ShowInterstitial(std::move(callback), placement);
}

void Ads::ShowInterstitialWithoutCooldown(AdResultCallback callback, const std::string& placement) {
    Logic().ShowInterstitialWithoutCooldown(std::move(callback), placement);
}

void Ads::ShowRewarded(AdResultCallback callback, const std::string& placement) {
    Logic().ShowRewarded(std::move(callback), placement);
}

void Ads::ShowRewardedWithFallback(AdResultCallback callback, const std::string& placement) {
    Logic().ShowRewardedWithFallback(std::move(callback), placement);
}

void Ads::ShowBanner(const std::string& placement) {
    Logic().ShowBanner(placement);
}

void Ads::HideBanner() {
    Logic().HideBanner();
}

bool Ads::IsBannerShown() {
    return Self().state.showBanner;
}

void Ads::ShowAppOpen() {
    Logic().ShowAppOpen();
}

void Ads::SetAgeRestriction(bool isAgeRestricted) {
    Logic().SetAgeRestriction(isAgeRestricted);
}

void Ads::SetRewardsFallbackMode(bool fallsBack) {
    // While this is on, `ShowRewarded` takes the fallback path and a ready interstitial makes a
    // rewarded ad count as ready.
    Self().state.allRewardsFallback = fallsBack;
}

void Ads::SetSkipMode(bool skips) {
    Self().state.skipModeActive = skips;
}

void Ads::SkipNextAppOpen() {
    // Holds for one return to the application: `OnPause` clears it then, whether or not an ad was
    // due.
    Self().state.skipNextAppOpen = true;
}

void Ads::SetAppOpenEnabled(bool enabled) {
    // The logic refers to these settings rather than copying them, so a change counts from the
    // next decision.
    Self().settings.appOpenAdsActive = enabled;
}

void Ads::SetFakeAdIfNotInterstitial(bool enabled) {
    Self().settings.fakeAdIfNotInterstitial = enabled;
}

void Ads::SetInterCooldownAfterReward(int seconds) {
    Self().settings.interCooldownAfterReward = seconds;
}

void Ads::AddNoAdsReasons(int reasons) {
    Logic().AddNoAdsReasons(reasons);
}

void Ads::RemoveNoAdsReasons(int reasons) {
    Logic().RemoveNoAdsReasons(reasons);
}

bool Ads::HasNoAdsReasons(int reasons) {
    // One shared bit is enough: with 5 stored, 6 answers true through bit 4, while 2 answers
    // false.
    return (Self().state.noAdsReasons & reasons) != 0;
}

bool Ads::HasAnyNoAdsReason() {
    return Self().state.NoAdsActive();
}

void Ads::ResetInterstitialCooldown() {
    // Starts the wait over, rather than ending it: the full cooldown counts from the last update.
    Self().state.lastInterstitialTime = Self().state.time;
}

float Ads::GetInterstitialCooldownRemainder() {
    return Logic().InterstitialCooldownRemainder();
}

void Ads::UpdateCurrentInterCooldowns(float firstInterFirstSession, float other) {
    AdsState& state = Self().state;
    // Applies to the wait already running: 40 seconds into a cooldown of 60, a new value of 30
    // leaves nothing to wait. The next restart of the cooldown replaces it with the value from the
    // settings.
    state.interstitialCooldown = state.firstInterFirstSession ? firstInterFirstSession : other;
}

void Ads::Log(std::string_view message) {
    Logic().Log(message);
}

}  // namespace nightlark::vestory
