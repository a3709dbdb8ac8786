// The moments of the game at which an ad may show.
#pragma once

#include <string>

namespace nightlark {

enum class AdPlacement {
    Unknown = 0,
    PlayerDeath = 1,
    WindowClosed = 2,
    Idle = 100,
    AdBreak = 101,
    RewardRevive = 200,
    RewardLegendaryLockpick = 201,
};

struct AdPlacementExtensions {
    /// The id by which the ads package and the analytics know the placement.
    static std::string ToAdsPlacement(AdPlacement placement);
};

}  // namespace nightlark
