/*
 * Plays scripts in a full yard scene and judges the mix by the samples recorded meanwhile. Each
 * measurement goes through `Hear`, which runs a script and returns its samples; `PeakOf` reduces
 * them to the loudest one. Setup mutes the music first, so that what is left is the night, the
 * steps, the siren and the loot.
 */
#include "core/factories/game_factory.h"
#include "core/services/service_locator.h"
#include "core/static_data/item_static_data.h"
#include "support/played_test.h"
#include "support/sound_test.h"

namespace nightlark {
namespace {

/// The whole game's mix, without the music. The night alone stays below `Quiet`.
class MissionSoundTest : public PlayedTest {
protected:
    static constexpr float Quiet = 0.04f;

    void SetUp() override {
        session.Device().sound = SoundOutput::Loopback;
        EnterYard(
            "{template: Audio/Mission}, {name: Litter, template: Traps/NoiseTrap, position: [0, 0, "
            "12]}");
        Play("tap MuteMusic\nwait 1");
    }

    std::vector<Vec2> Hear(const std::string& script) {
        // Discards what sounded before the script, so that the second take holds the script's own
        // samples.
        Audio::Current().TakeRecording();
        Play(script);
        return Audio::Current().TakeRecording();
    }

    float PeakOf(const std::string& script) {
        // The louder channel counts, whatever its sign. An empty recording gives 0 and would pass
        // any upper limit, so a test also needs a lower one.
        float peak = 0;
        for (const Vec2& sample : Hear(script)) {
            peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
        }
        return peak;
    }
};

TEST_F(MissionSoundTest, StepsAndTheSirenAreHeardWithoutClippingUntilBothTogglesMute) {
    EXPECT_THAT(PeakOf("wait 1"), testing::AllOf(testing::Gt(0.001f), testing::Lt(Quiet)));
    EXPECT_GT(PeakOf("hold W 1"), 2 * Quiet);

    EXPECT_LT(PeakOf("walk Litter 0.2\nexpect text ALARM\nhold D 1"), 0.7f);
    // Comparing the channels checks the siren's direction as well as its loudness: the first must
    // be more than twice as strong as the second.
    const Vec2 siren = LevelOf(Hear("wait 0.5"));
    EXPECT_GT(siren.x, std::max(Quiet, 2 * siren.y));
    Play("await no text ALARM\nwait 0.5");
    EXPECT_LT(PeakOf("wait 1"), Quiet);

    Play("tap MuteSound\nwait 0.2");
    // This limit lies far below the 0.001 that the night alone exceeds, so the ambience has to
    // fall silent along with the steps and the siren.
    EXPECT_LT(PeakOf("walk Litter 0.2\nexpect text ALARM\nwait 1"), 1e-5f);
}

TEST_F(MissionSoundTest, NoisyLootRingsWhileItIsInTheHand) {
    auto& radio = Content::Current().Load<ItemStaticData>("StaticData/Items/Radio");
    ServiceLocator::Container()
        .Single<IGameFactory>()
        ->CreateItem(radio, {0, 0.2f, 1.2f}, {})
        .SetName("Wireless");
    EXPECT_LT(PeakOf("wait 2"), Quiet);
    Play("use Wireless\nawait event item_picked within 3\nwait 1");
    EXPECT_GT(PeakOf("wait 2"), Quiet);
    Play("tap Drop\nwait 2");
    EXPECT_LT(PeakOf("wait 2"), Quiet);
}

}  // namespace
}  // namespace nightlark
