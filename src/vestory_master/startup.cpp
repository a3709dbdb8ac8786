/*
 * Loads the settings asset, hands its parts to ads, analytics and the connection check, and logs
 * the version once the ads provider is initialised. The version is stored first because
 * `PrintVersion` takes no argument and reads it back.
 */
#include "vestory_master/startup.h"

#include "vestory_master/ads/ads.h"
#include "vestory_master/analytics/analytics.h"
#include "vestory_master/settings.h"
#include "vestory_master/utilities/network.h"
#include "vestory_master/utilities/routine_host.h"

namespace nightlark::vestory {
namespace {

void PrintVersion() {
    Log::Info("Vestory Master version: {}", Version::Current().version);
}

}  // namespace

Version& Version::Current() {
    return PerApplication<Version>();
}

void Startup::OnLoad() {
    const auto& settings = Content::Current().Load<Settings>(Settings::AssetName);
    Version::Current().version = settings.version;

    Ads::Initialize(settings.adsSettings);
    Analytics::Initialize(settings.analyticsSettings);
    RoutineHost::Run(
        Network::CheckConnection(settings.adsSettings.pingUrl,
                                 static_cast<float>(settings.adsSettings.pingNetworkCooldown)));

    // The provider may be initialised already, and a subscription made now could miss that event.
    if (Ads::Provider().IsInitialized()) {
        PrintVersion();
    } else {
        Ads::Provider().OnInitialized.SubscribeForever(PrintVersion);
    }
}

}  // namespace nightlark::vestory
