// The formats of ads.
#pragma once

#include "vestory_master/utilities/flags.h"

namespace nightlark::vestory {

/// A set of types is a mask of these.
enum class AdType { Interstitial = 2, Rewarded = 4, Banner = 8, AppOpen = 16 };

using AdTypes = Masks<AdType>;

}  // namespace nightlark::vestory
