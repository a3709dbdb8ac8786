/*
 * Downloads a table of exchange rates in a routine and converts amounts into dollars with it.
 * Initialize empties the table that all calls share and starts the download; until ParseRate has
 * filled it, GetFrom returns 0.
 */
#include "vestory_master/analytics/usd_currency.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/base/parsing.h"
#include "vestory_master/utilities/network.h"
#include "vestory_master/utilities/routine_host.h"

namespace nightlark::vestory {
namespace {

constexpr float RetryTime = 30;  // seconds

struct Rates {
    std::map<std::string, float> dollarsPerUnit;
};

// The list is taken by value because the routine outlives the call that started it. A successful
// answer ends the routine even if no line in it held a rate.
Routine LoadRates(std::vector<std::string> sources) {
    while (true) {
        for (const std::string& url : sources) {
            const std::shared_ptr<const WebResponse> response = CurrentDevice().Send({.url = url});
            while (!response->isDone) {
                co_await NextFrame{};
            }
            if (IsSuccess(*response)) {
                UsdCurrency::ParseRate(response->body);
                co_return;
            }
        }
        co_await RealSeconds{RetryTime};
    }
}

void ParseLine(std::string line) {
    std::erase_if(line, [](char character) {
        return std::string_view(" \t\r\v\f{}\",").find(character) != std::string_view::npos;
    });
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || line.starts_with("date:")) {
        return;
    }
    // `"eur": 0.92,` has become `eur:0.92` by now, and is stored as 1 / 0.92, about 1.087 dollars.
    const float unitsPerDollar = ParseNumber<float>(line.substr(colon + 1)).value_or(0);
    // isnormal turns away infinity, NaN and numbers so tiny that the division could overflow.
    if (unitsPerDollar > 0 && std::isnormal(unitsPerDollar)) {
        // emplace keeps the first rate when a code comes twice.
        PerApplication<Rates>().dollarsPerUnit.emplace(line.substr(0, colon), 1 / unitsPerDollar);
    }
}

}  // namespace

void UsdCurrency::Initialize(std::vector<std::string> sources) {
    PerApplication<Rates>() = {};
    RoutineHost::Run(LoadRates(std::move(sources)));
}

void UsdCurrency::ParseRate(std::string_view json) {
    for (std::size_t start = 0; start < json.size();) {
        const std::size_t end = std::min(json.find('\n', start), json.size());
        ParseLine(std::string(json.substr(start, end - start)));
        start = end + 1;
    }
}

float UsdCurrency::GetFrom(float value, std::string isoCode) {
    // Keys are stored as the source spells them, so only lower-case ones can be found.
    std::ranges::transform(isoCode, isoCode.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    const auto& rates = PerApplication<Rates>().dollarsPerUnit;
    const auto rate = rates.find(isoCode);
    return rate == rates.end() ? 0 : value * rate->second;
}

}  // namespace nightlark::vestory
