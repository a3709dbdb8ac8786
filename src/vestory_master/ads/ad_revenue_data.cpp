/*
 * Cleans a revenue amount as the record is built, and writes it as plain text.
 */
#include "vestory_master/ads/ad_revenue_data.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace nightlark::vestory {

double GetFiniteDoubleOrDefault(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

AdRevenueData::AdRevenueData(double amount, std::string currencyCode)
    : currency(std::move(currencyCode)) {
    // Rounds by printing and parsing back: 0.30000000000000004 is printed as 0.3 and stored as the
    // double nearest to that.
    const std::string digits = fmt::format("{:.15g}", GetFiniteDoubleOrDefault(amount, 0));
    std::from_chars(digits.data(), digits.data() + digits.size(), adRevenue);
}

std::string AdRevenueData::AmountText() const {
    std::array<char, 400> text;  // room for any double
    // With no precision given, it writes the fewest digits that read back as the same double: 1e-7
    // gives 0.0000001.
    const auto result =
        std::to_chars(text.begin(), text.end(), adRevenue, std::chars_format::fixed);
    return {text.begin(), result.ptr};
}

std::string AdRevenueData::ToString() const {
    return fmt::format("{} {} revenue from {}", AmountText(), currency, placement);
}

}  // namespace nightlark::vestory
