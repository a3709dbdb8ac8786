// Keeps one callback registered with the ads facade, for some types of ad.
#pragma once

#include <map>

#include "engine/base/event.h"
#include "vestory_master/ads/ad_type.h"

namespace nightlark::vestory {

/// Dropping it removes the callback for all its types.
class [[nodiscard]] AdSubscription {
public:
    template <class... Args>
    AdSubscription(std::map<AdType, Event<Args...>>& table, AdType types,
                   const typename Event<Args...>::Listener& callback) {
        for (const AdType type :
             {AdType::Interstitial, AdType::Rewarded, AdType::Banner, AdType::AppOpen}) {
            if (IsWithin(type, types)) {
                _byType.emplace(type, table[type].Subscribe(callback));
            }
        }
    }

    void Remove(AdType types) {
        std::erase_if(_byType, [types](const auto& entry) { return IsWithin(entry.first, types); });
    }

private:
    std::map<AdType, Subscription> _byType;
};

}  // namespace nightlark::vestory
