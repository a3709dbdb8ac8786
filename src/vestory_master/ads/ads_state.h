// What the ads facade remembers while the application runs.
#pragma once

#include <fmt/core.h>

#include <string>

namespace nightlark::vestory {

/// Times are seconds of real time since the application started.
struct AdsState {
    /// This is the installation's first session, and the cooldown has not been restarted yet.
    bool firstInterFirstSession = false;
    /// Interstitial and rewarded requests succeed at once, without an ad.
    bool skipModeActive = false;
    float lastInterstitialTime = 0;
    float lastPausedTime = 0;
    int noAdsReasons = 0;  // bits of the caller's choosing
    bool internetReachable = true;
    float time = 0;
    float interstitialCooldown = 0;
    bool showBanner = false;
    /// Every rewarded request may fall back to an interstitial.
    bool allRewardsFallback = false;
    /// The next resume is caused by an ad of ours.
    bool pausedByAppOpenOrReward = false;
    bool skipNextAppOpen = false;

    bool NoAdsActive() const { return noAdsReasons != 0; }

    std::string ToString() const {
        return fmt::format(
            "time = {} | pause time = {} | inter time = {} | inter cd = {} | no ads = {:b}", time,
            lastPausedTime, lastInterstitialTime, interstitialCooldown,
            static_cast<unsigned>(noAdsReasons));
    }
};

}  // namespace nightlark::vestory
