/*
 * Turns sound recipes into samples and examines the numbers directly, without playing them. One
 * test counts the waves of a few notes, the other holds every sound in the content to limits on
 * its loudness and on the steps at its ends.
 */
#include "engine/audio/synthesis.h"

#include "engine/audio/sound.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

using SynthesisTest = SceneTest;

TEST_F(SynthesisTest, ANoteHasItsPitch) {
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"Bb2", 117}, {"F#5", 740}}) {
        const std::string path = fmt::format("Sounds/{}", note);
        Content::Current().Provide(
            path, fmt::format("{{kind: Sound, length: 1, loop: true, layers: [pitch: {}]}}", note));
        const auto values = Synthesize(Content::Current().Load<Sound>(path).recipe, 1).values;
        int cycles = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Counts upward crossings of zero in one second. The index wraps round so that a
            // crossing at the loop's seam counts. Bb2 is nominally 116.54 Hz, but a loop that
            // joins up needs whole waves, hence 117.
            cycles += values[i] < 0 && values[(i + 1) % values.size()] >= 0 ? 1 : 0;
        }
        EXPECT_EQ(cycles, hertz) << note;
    }
}

TEST_F(SynthesisTest, NoShippedSoundClipsOrClicksAtItsEnds) {
    for (const Sound* sound : Content::Current().LoadAll<Sound>("Sounds")) {
        if (sound->mutes) {
            continue;
        }
        SCOPED_TRACE(sound->Path());
        const std::vector<std::int16_t> values = Synthesize(sound->recipe, 1).values;
        const int peak =
            std::max<int>(*std::ranges::max_element(values), -*std::ranges::min_element(values));
        EXPECT_GT(peak, INT16_MAX / 40);
        EXPECT_LT(peak, INT16_MAX / 2);

        if (!sound->recipe.loop) {
            EXPECT_LE(std::max(std::abs(values.front()), std::abs(values.back())), 1);
            continue;
        }
        // A loop need not end at zero. Its seam may step no further than neighbouring samples do
        // near either end, with 1 allowed where the sound is flat.
        int steepestNearby = 1;
        for (std::size_t i = 1; i < 500; ++i) {
            steepestNearby = std::max({steepestNearby, std::abs(values[i] - values[i - 1]),
                                       std::abs(values.rbegin()[i] - values.rbegin()[i - 1])});
        }
        EXPECT_LE(std::abs(values.front() - values.back()), steepestNearby);
    }
}

}  // namespace
}  // namespace nightlark
