// Exchange rates into US dollars, downloaded once in a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nightlark::vestory {

class UsdCurrency {
public:
    /// Tries the sources in order, again and again, until one answers.
    static void Initialize(std::vector<std::string> sources);

    /// Takes every line of the form `"eur": 0.92,` whose number is positive, and skips the rest.
    static void ParseRate(std::string_view json);
    /// 0 for a currency that is not in the table.
    static float GetFrom(float value, std::string isoCode);
};

}  // namespace nightlark::vestory
