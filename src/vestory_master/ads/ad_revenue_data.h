// One paid impression.
#pragma once

#include <map>
#include <string>

#include "vestory_master/ads/ad_type.h"

namespace nightlark::vestory {

double GetFiniteDoubleOrDefault(double value, double fallback);

struct AdRevenueData {
    double adRevenue = 0;
    std::string currency;
    AdType adType{};
    std::string adNetwork;
    std::string adUnitId;
    std::string adUnitName;
    std::string adPlacementId;
    std::string placement;
    std::string precision;
    std::string revenuePrecision;
    std::string networkName;
    std::string networkPlacement;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::map<std::string, std::string> payload;

    /// Keeps 15 significant digits of the amount. One that is not finite becomes 0.
    AdRevenueData(double amount, std::string currencyCode);

    /// With a decimal point and without an exponent, in every locale.
    std::string AmountText() const;
    std::string ToString() const;
};

}  // namespace nightlark::vestory
