// What the game needs of a service that fetches and shows ads.
#pragma once

#include <array>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace nightlark::sdk {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen, MediumRectangle };

inline constexpr std::array<AdFormat, 5> AdFormats{AdFormat::Interstitial, AdFormat::Rewarded,
                                                   AdFormat::Banner, AdFormat::AppOpen,
                                                   AdFormat::MediumRectangle};

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0;  // US dollars
    std::string revenuePrecision;
};

enum class AdErrorCode { NoFill, NoNetwork, NotReady, AlreadyShowing, DisplayFailed };

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
    std::string networkMessage;
};

/// The events of one format. Each begins with the ad unit's id, and none is raised inside a call.
struct AdEvents {
    using AdEvent = Event<const std::string&, const AdInfo&>;

    AdEvent Loaded;
    Event<const std::string&, const AdError&> LoadFailed;
    AdEvent Displayed;
    AdEvent Clicked;
    AdEvent RevenuePaid;
    /// Before `Hidden`, when a rewarded ad was watched to its end.
    AdEvent RewardReceived;
    // Every show of a full-screen ad ends in one of these two.
    AdEvent Hidden;
    Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    // Of a banner.
    AdEvent Expanded;
    AdEvent Collapsed;
};

class IMediationSdk {
public:
    Event<> Initialized;

    virtual ~IMediationSdk() = default;

    AdEvents& EventsOf(AdFormat format) { return _events.at(static_cast<std::size_t>(format)); }

    virtual void Start(const std::string& key) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetPrivacy(bool hasConsent, bool hasOptedOutOfSale) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    /// The banner then loads by itself, unless its automatic refresh is stopped.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerParameter(const std::string& unitId, const std::string& key,
                                    const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& unitId, int width) = 0;
    virtual void SetBannerBackground(const std::string& unitId, Color color) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    /// For a banner as wide as the screen, in points.
    virtual float AdaptiveBannerHeight() const = 0;
    /// Pixels to a point.
    virtual float ScreenDensity() const = 0;

private:
    std::array<AdEvents, AdFormats.size()> _events;
};

/// The service that is bound to the running application.
IMediationSdk& MediationSdk();

}  // namespace nightlark::sdk
