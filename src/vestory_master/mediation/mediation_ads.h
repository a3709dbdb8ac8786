// The ads provider over the mediation SDK, with one ad unit to a format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"
#include "vestory_master/mediation/ad_unit.h"

namespace nightlark::vestory {

// Puts the calls of `IAdsProvider` in front of a map of owned ad units keyed by ad type.
// `_settings` does not own what it points to, which must outlive its use here. The optional and
// the list of callbacks hold state for the offline overlay between its show and its end.
class MediationAds final : public IAdsProvider {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const AdsSettings& settings) override;
    void LoadAd(AdType type, AdAction onComplete) override;
    bool IsAdReady(AdType type) const override;
    Rect GetBannerRect(float scaleFactor, float marginTop, float marginSides,
                       float marginBottom) const override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void ShowAppOpen(AdAction onComplete, const std::string& placement) override;
    void ShowInterstitial(AdResultCallback callback, const std::string& placement) override;
    void ShowRewarded(AdResultCallback callback, const std::string& placement) override;
    void ShowLocalAd(AdAction onComplete, const std::string& placement) override;
    void SetAgeRestriction(bool isAgeRestriction) override;
    void Update() override;

private:
    /// What the offline overlay gives back when it closes.
    struct Interrupted {
        float volume = 1;
        bool isAudioPaused = false;
        float timeScale = 1;
    };

    void CreateAdUnits();
    void OnSdkInitialized();
    // The arguments come by value because a routine can outlive the call that made it, and a
    // reference would dangle once it suspends.
    Routine WaitingCompleteLoadRoutine(AdType type, AdAction onComplete);
    /// Announces a show if the ad is ready, or else the failed request.
    bool BeginShow(AdType type, const std::string& placement);
    void KeepTimeStopped();
    void OnLocalAdHidden();
    std::string GetPlacementForAd(const std::string& placement) const;
    std::string GetPlacementForCallback(const std::string& placement) const;

    // Look types up with `find` or `at`: `operator[]` would insert a null unit for a missing type.
    std::map<AdType, std::unique_ptr<AdUnit>> _adUnits;
    const AdsSettings::MediationSettings* _settings = nullptr;
    bool _isInitialized = false;
    // Declared after the ad units, so it is destroyed before them.
    Subscription _sdkInitialized;
    // Emptiness is the mark, not the values: a stored volume of 1 and time scale of 1 still count
    // as an interruption.
    std::optional<Interrupted> _interrupted;
    std::vector<AdAction> _localAdEndings;
    Subscription _localAdHidden;
};

}  // namespace nightlark::vestory
