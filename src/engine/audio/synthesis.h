// Turns a recipe into samples.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/recipe.h"

namespace nightlark {

constexpr int SampleRate = 44100;

struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;  // interleaved
};

/// Always gives the same samples, and may run on any thread. A loop's end meets its start; any
/// other sound starts and ends in silence. In stereo, the two sides differ by their reverberation.
Samples Synthesize(const Recipe& recipe, int channels);

}  // namespace nightlark
