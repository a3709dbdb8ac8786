// Mono signals and the effects that recipes apply to them.
#pragma once

#include <vector>

#include "engine/audio/recipe.h"

namespace nightlark {

using Signal = std::vector<float>;

/// An effect on a loop starts out as if the loop had already played, so that it leaves no seam.
enum class Ends { Open, Looped };
enum class FilterType { LowPass, HighPass, BandPass };

void Filter(Signal& signal, Ends ends, FilterType type, const Glide& cutoff, float resonance);

/// The reverberation alone. Each `side` gives a slightly different room.
Signal Reverberation(const Signal& dry, Ends ends, float seconds, int side);

}  // namespace nightlark
