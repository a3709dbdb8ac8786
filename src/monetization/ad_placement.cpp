/*
 * Turns a placement into the fixed text that ad requests and their reports carry.
 */
#include "monetization/ad_placement.h"

namespace nightlark {

std::string AdPlacementExtensions::ToAdsPlacement(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::PlayerDeath:
            return "player_death";
        case AdPlacement::WindowClosed:
            return "window_closed";
        case AdPlacement::Idle:
            return "idle_interstitial";
        case AdPlacement::AdBreak:
            return "adbreak_interstitial";
        case AdPlacement::RewardRevive:
            return "reward_revive";
        case AdPlacement::RewardLegendaryLockpick:
            return "reward_legendary_lockpick";
        // Unknown lands here, and so does a number cast to the enum that has no case above.
        default:
            return "unknown";
    }
}

}  // namespace nightlark
