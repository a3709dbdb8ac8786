/*
 * Adds what rewarded ads and banners need on top of the common unit. A rewarded show reports its
 * result when the ad is hidden, by the flag the reward event set before that. A banner counts as
 * shown as soon as it is requested, and may leave loading to the SDK's auto refresh.
 */
#include "vestory_master/mediation/ad_units.h"

#include <utility>

namespace nightlark::vestory {

void RewardedUnit::ShowForReward(const AdResultCallback& rewardCallback,
                                 const std::string& placement) {
    _isRewardEarned = false;
    _rewardReceivedCallback = rewardCallback;
    // The shown action is empty because OnHiddenEvent delivers the result; only a failed display
    // answers from here.
    Show(
        {}, [rewardCallback] { CallIfSet(rewardCallback, false); }, placement);
}

void RewardedUnit::InitializeInternal() {
    AdUnit::InitializeInternal();
    Follow(SdkEvents().RewardReceived.Subscribe([this](auto&&...) { _isRewardEarned = true; }));
}

void RewardedUnit::OnHiddenEvent() {
    // Taken now: the callback may start the next show, which sets a callback of its own.
    Enqueue([callback = std::exchange(_rewardReceivedCallback, {}),
             isEarned = std::exchange(_isRewardEarned, false)] { CallIfSet(callback, isEarned); });
    AdUnit::OnHiddenEvent();
}

void BannerUnit::Load() {
    // With auto refresh on, the retries and reloads of the base class end here without a request.
    if (_settings.disableBannerAutoRefresh) {
        AdUnit::Load();
    }
}

bool BannerUnit::TryHide(AdAction successCallback) {
    if (sdk::MediationSdk().IsInitialized()) {
        sdk::MediationSdk().HideBanner(Id());
    }
    Enqueue(std::move(successCallback));
    return true;
}

void BannerUnit::InitializeInternal() {
    // Subscribes first, so no event of the new banner is missed.
    AdUnit::InitializeInternal();
    sdk::IMediationSdk& mediation = sdk::MediationSdk();
    mediation.CreateBanner(Id(), _settings.bannerPosition);
    if (!_settings.adaptiveBanner) {
        mediation.SetBannerParameter(Id(), "adaptive_banner", "false");
        mediation.SetBannerWidth(Id(), _settings.bannerWidth);
    }
    mediation.SetBannerBackground(Id(), _settings.bannerBackgroundColor);
    if (_settings.disableBannerAutoRefresh) {
        mediation.StopBannerAutoRefresh(Id());
    }
}

void BannerUnit::ReleaseInternal() {
    AdUnit::ReleaseInternal();
    DropListeners(OnLoaded);
}

void BannerUnit::ShowInternal(const std::string& placement) {
    AdUnit::ShowInternal(placement);
    OnShown();
}

void BannerUnit::OnLoadedEvent() {
    AdUnit::OnLoadedEvent();
    _isLoaded = true;
    OnLoaded.Raise();
}

void BannerUnit::OnLoadFailedEvent(const std::string& unitId) {
    // With auto refresh on, this is the only retry, as the delayed Load does nothing.
    sdk::MediationSdk().CreateBanner(Id(), _settings.bannerPosition);
    AdUnit::OnLoadFailedEvent(unitId);
}

}  // namespace nightlark::vestory
