// Tells the attribution service, as a small number, how much ad revenue an installation has earned.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/attribution/attribution_sdk.h"

namespace nightlark::vestory {

/// Amounts are US dollars.
class ConversionValues {
public:
    /// One bucket: its conversion value, and the highest total that falls into it.
    struct ConversationValuePair {
        int index = 0;
        float usdRange = 0;
    };

    explicit ConversionValues(sdk::IAttributionSdk& attribution) : _attribution(attribution) {}

    void SendAdConversionValue(float revenue);
    /// Sends nothing during the second day after the first call.
    void TrySendConversionValue(int value, const std::optional<std::string>& coarseValue);
    /// Sends only a value higher than any before it.
    void SendConversionValue(int value, const std::optional<std::string>& coarseValue);

    static float GetAndSaveTotalRevenue(float revenue, std::string_view key);
    static int GetAdImpressionByCurrencyValue(float value);
    static std::string GetCoarseValue(float value);
    /// -1 when none was sent yet.
    static int LoadConversionValue();
    static void SaveConversationValue(int value);

private:
    sdk::IAttributionSdk& _attribution;
};

}  // namespace nightlark::vestory
