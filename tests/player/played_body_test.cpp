/*
 * Holds the walk key for a single frame at several frame lengths and checks that the hero moves in
 * that very frame and not after it.
 */
#include "driver/pilot.h"
#include "support/played_test.h"

namespace nightlark {
namespace {

class PlayedBodyTest : public PlayedTest {};

TEST_F(PlayedBodyTest, TheHeroWalksOnTheStickOfTheFrameItselfAndStopsWithIt) {
    EnterYard("");
    Object& hero = playtest::Pilot(session).Player();
    for (const float step : FrameSteps) {
        SCOPED_TRACE(fmt::format("at a step of {} s", step));
        SetFrameStep(step);
        const Vec3 start = hero.Position();
        session.Device().Post(KeyChange{Key::W, true});
        session.RunFrame();
        // Posted after the frame has run, so the key counts for that frame and is up for the next.
        session.Device().Post(KeyChange{Key::W, false});
        // At the walking speed of the hero's template.
        EXPECT_NEAR(glm::distance(hero.Position(), start), 4 * step, 0.001f);
        const Vec3 stop = hero.Position();
        session.RunFrame();
        EXPECT_EQ(hero.Position(), stop);
    }
}

}  // namespace
}  // namespace nightlark
