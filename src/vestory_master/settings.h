// The package's settings asset. Keys, ad unit ids and web addresses are written there and nowhere
// else.
#pragma once

#include "engine/scene/content.h"
#include "vestory_master/ads/ads_settings.h"
#include "vestory_master/analytics/analytics_settings.h"

namespace nightlark::vestory {

class Settings final : public Asset {
public:
    static constexpr std::string_view AssetName = "VestoryMasterSettings";

    std::string version;
    AdsSettings adsSettings;
    AnalyticsSettings analyticsSettings;

    void Describe(Fields& fields) override {
        fields.Optional("version", version);
        fields.Required("adsSettings", adsSettings);
        fields.Required("analyticsSettings", analyticsSettings);
    }
};

}  // namespace nightlark::vestory
