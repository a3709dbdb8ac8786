// The stand-in for an ad-mediation service. Its ads are placeholders, and it fetches nothing.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/scene/module.h"
#include "engine/scene/object.h"
#include "sdk/mediation/mediation_sdk.h"

namespace nightlark::sdk {

class LocalMediation final : public IMediationSdk, public Module {
public:
    static constexpr const char* AdPath = "Ads/PlaceholderAd";
    static constexpr const char* RewardedAdPath = "Ads/PlaceholderRewardedAd";
    static constexpr const char* BannerPath = "Ads/PlaceholderBanner";

    // How it behaves. Each holds from the next load or show on.

    /// Loads succeed, as long as the device reports that the internet is reachable.
    bool hasFill = false;
    float loadDelay = 0.2f;  // seconds
    bool failsToDisplay = false;
    double revenue = 0;  // US dollars for each impression

    static LocalMediation& Current();

    void Start(const std::string& key) override;
    bool IsInitialized() const override { return _isInitialized; }
    /// The code that stands for an unknown country.
    std::string CountryCode() const override { return "ZZ"; }
    /// No personal data is gathered either way.
    void SetPrivacy(bool /*hasConsent*/, bool /*hasOptedOutOfSale*/) override {}

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerParameter(const std::string& unitId, const std::string& key,
                            const std::string& value) override;
    void SetBannerWidth(const std::string& unitId, int width) override;
    void SetBannerBackground(const std::string& unitId, Color color) override;
    void StopBannerAutoRefresh(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    float AdaptiveBannerHeight() const override { return 50; }
    float ScreenDensity() const override;

private:
    struct Task {
        double dueTime = 0;
        std::uint64_t postedFrame = 0;
        std::function<void()> run;
    };

    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        bool isAdaptive = true;
        int width = 0;  // points
        Color background;
        bool refreshes = true;
        Ref<Object> view;
    };

    void Animate() override;
    /// Runs the task on a later frame, after at least so many seconds.
    void Later(float delay, std::function<void()> task);
    AdInfo Describe(AdFormat format, const std::string& unitId, const std::string& placement) const;
    void FinishLoad(AdFormat format, const std::string& unitId);
    void ShowCard(AdFormat format, const AdInfo& ad);
    void ShowBanner(const AdInfo& ad);

    bool _isInitialized = false;
    std::vector<Task> _tasks;
    std::set<std::pair<AdFormat, std::string>> _loaded;
    std::map<std::string, Banner> _banners;
    Ref<Object> _card;
};

}  // namespace nightlark::sdk
