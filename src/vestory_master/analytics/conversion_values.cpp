/*
 * Adds each ad payment to a saved total, turns that total into a bucket number and a coarse word,
 * and hands both to the attribution SDK. The total, the time of the first call and the last number
 * sent are kept in Save, not in the object. The payment is added before the time and value checks,
 * so one that sends nothing still counts towards the next.
 */
#include "vestory_master/analytics/conversion_values.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/parsing.h"
#include "engine/device/device.h"
#include "vestory_master/utilities/save.h"

namespace nightlark::vestory {
namespace {

constexpr std::string_view ConversionValueKey = "Postback_Conversion_Value";
constexpr std::string_view InstallTimeKey = "Attribution_InstallTime";
constexpr std::string_view TotalAdsRevenueKey = "Attribution_TotalAdsRevenue";
constexpr std::int64_t SendInterval = 24 * 60 * 60;  // seconds

using Bucket = ConversionValues::ConversationValuePair;

/// The buckets are 1 cent wide up to 30 cents, 2 up to 50 and 5 up to 85. The last takes the rest.
constexpr auto ADImpression = [] {
    std::array<Bucket, 48> buckets;
    int cents = 0;
    for (int index = 1; index < std::ssize(buckets); ++index) {
        cents += index <= 30 ? 1 : (index <= 40 ? 2 : 5);
        buckets[index - 1] = {index, static_cast<float>(cents) / 100};
    }
    // The loop numbers its buckets 1 to 47, so the number jumps to 50 here. The bound takes every
    // finite total above 0.85.
    buckets.back() = {50, std::numeric_limits<float>::max()};
    return buckets;
}();

}  // namespace

void ConversionValues::SendAdConversionValue(float revenue) {
    const float total = GetAndSaveTotalRevenue(revenue, TotalAdsRevenueKey);
    TrySendConversionValue(GetAdImpressionByCurrencyValue(total), GetCoarseValue(total));
}

void ConversionValues::TrySendConversionValue(int value,
                                              const std::optional<std::string>& coarseValue) {
    const std::int64_t now = CurrentDevice().CalendarTime();
    if (!Save::HasKey(InstallTimeKey)) {
        Save::SetString(InstallTimeKey, std::to_string(now));
    }
    // Exactly 86400 to 172800 seconds after this time, both ends included, nothing goes out.
    const auto installTime = ParseNumber<std::int64_t>(Save::GetString(InstallTimeKey, {}));
    if (!installTime) {
        // A saved time that does not parse starts the count again, and this call sends nothing.
        Save::SetString(InstallTimeKey, std::to_string(now));
    } else if (now - SendInterval < *installTime || now - 2 * SendInterval > *installTime) {
        SendConversionValue(value, coarseValue);
    }
}

void ConversionValues::SendConversionValue(int value,
                                           const std::optional<std::string>& coarseValue) {
    if (LoadConversionValue() < value) {
        _attribution.UpdateConversionValue(value, coarseValue);
        SaveConversationValue(value);
    }
}

float ConversionValues::GetAndSaveTotalRevenue(float revenue, std::string_view key) {
    const float total = Save::GetFloat(key, 0) + revenue;
    Save::SetFloat(key, total);
    return total;
}

int ConversionValues::GetAdImpressionByCurrencyValue(float value) {
    // The first bucket whose bound is not below the total: 0.305 is past 0.30, so it gets 31,
    // which ends at 0.32. A total of 0 gets 1.
    const auto bucket = std::ranges::lower_bound(ADImpression, value, {}, &Bucket::usdRange);
    return (bucket == ADImpression.end() ? ADImpression.back() : *bucket).index;
}

std::string ConversionValues::GetCoarseValue(float value) {
    // Both limits are also bucket bounds (20 ends at 0.20, 40 at 0.50), so a new coarse word comes
    // with a higher number and passes the check in SendConversionValue.
    if (value > 0.5f) {
        return "high";
    }
    return value <= 0.2f ? "low" : "medium";
}

int ConversionValues::LoadConversionValue() {
    return Save::GetInt(ConversionValueKey, -1);
}

void ConversionValues::SaveConversationValue(int value) {
    Save::SetInt(ConversionValueKey, value);
}

}  // namespace nightlark::vestory
