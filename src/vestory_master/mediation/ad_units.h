// The four kinds of ad unit.
#pragma once

#include "vestory_master/mediation/ad_unit.h"

namespace nightlark::vestory {

// Binds each ad type to its SDK format and id, and overrides only where a format departs from the
// common unit. Interstitials use the base behaviour unchanged, rewarded ads add a result, banners
// replace most steps, and app open ads drop the error report.
class InterstitialUnit final : public AdUnit {
public:
    explicit InterstitialUnit(const Ids& ids)
        : AdUnit(AdType::Interstitial, sdk::AdFormat::Interstitial, ids) {}
};

class RewardedUnit final : public AdUnit {
public:
    explicit RewardedUnit(const Ids& ids)
        : AdUnit(AdType::Rewarded, sdk::AdFormat::Rewarded, ids) {}

    /// The callback learns whether the reward was earned.
    void ShowForReward(const AdResultCallback& rewardCallback, const std::string& placement);

private:
    void InitializeInternal() override;
    void OnHiddenEvent() override;

    AdResultCallback _rewardReceivedCallback;
    bool _isRewardEarned = false;
};

// A display failure still runs the failed actions, but raises no OnError.
class BannerUnit final : public AdUnit {
public:
    Event<> OnLoaded;

    explicit BannerUnit(const AdsSettings::MediationSettings& settings)
        : AdUnit(AdType::Banner, sdk::AdFormat::Banner, settings.bannerId), _settings(settings) {}

    void Load() override;
    /// Once loaded, it stays so.
    bool IsReady() const override { return _isLoaded; }
    bool TryHide(AdAction successCallback) override;

private:
    void InitializeInternal() override;
    void ReleaseInternal() override;
    void ShowInternal(const std::string& placement) override;
    void OnLoadedEvent() override;
    void OnLoadFailedEvent(const std::string& unitId) override;
    void SendAdError(const sdk::AdError& /*error*/, const sdk::AdInfo& /*ad*/) override {}

    // A reference, so the settings must outlive the unit.
    const AdsSettings::MediationSettings& _settings;
    // Set by the first load and not cleared by a hide or a failed load.
    bool _isLoaded = false;
};

// Its failed displays raise no OnError either; the caller learns of them through the failed action
// alone.
class AppOpenUnit final : public AdUnit {
public:
    explicit AppOpenUnit(const Ids& ids) : AdUnit(AdType::AppOpen, sdk::AdFormat::AppOpen, ids) {}

private:
    void SendAdError(const sdk::AdError& /*error*/, const sdk::AdInfo& /*ad*/) override {}
};

}  // namespace nightlark::vestory
