#include "check/faults.h"
#include "core/flow/player_initial_point.h"
#include "core/services/service_locator.h"
#include "core/static_data/enemy_static_data.h"
#include "core/static_data/static_data_service.h"
#include "engine/navigation/navigation.h"
#include "player/health/player_health.h"
#include "security/guards/enemy_ai.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

/// The shipped missions, where a guard strikes the hero as near to the start as he can get.
class FreshStartTest : public TheftTest,
                       public testing::WithParamInterface<std::tuple<const char*, float>> {
protected:
    /// Enters the mission at the frame step; where the hero starts.
    Vec3 EnterMission() {
        const auto [level, step] = GetParam();
        EnterHub();
        Play(fmt::format("enter {}", level));
        SetFrameStep(step);
        return FindInScene<PlayerInitialPoint>()->Owner().Position();
    }

    /// The place nearest the start that the guard walks right onto.
    static std::optional<Vec3> NearestCatch(const EnemyAI& guard, Vec3 start) {
        for (float distance = 0.5f; distance < 20; distance += 0.25f) {
            for (int bearing = 0; bearing < 32; ++bearing) {
                const float angle = glm::radians(static_cast<float>(bearing) * 360 / 32);
                const Vec3 point = start + Vec3(std::sin(angle), 0, std::cos(angle)) * distance;
                const auto place = Navigation::NearestPoint(point, {0.1f, 1, 0.1f});
                if (!place) {
                    continue;
                }
                const NavigationPath way =
                    Navigation::FindPath(guard.Owner().Position(), *place, Walker::Agent);
                if (way.isComplete && glm::distance(way.corners.back(), *place) < 0.1f) {
                    return place;
                }
            }
        }
        return std::nullopt;
    }
};

TEST_P(FreshStartTest, AHeroStruckNearTheStartIsLeftAloneThere) {
    const Vec3 start = EnterMission();
    auto& health = Hero().Require<PlayerHealth>();
    for (EnemyAI* guard : FindAllInScene<EnemyAI>()) {
        const std::optional<Vec3> catchAt = NearestCatch(*guard, start);
        ASSERT_TRUE(catchAt);
        const float before = health.CurrentHealth();
        Hero().SetPosition(*catchAt);
        guard->Investigate(*catchAt);
        ASSERT_TRUE(session.RunUntil([&] { return health.CurrentHealth() < before; }, 40))
            << "no guard came to " << playtest::Written(*catchAt);
        ASSERT_TRUE(
            session.RunUntil([&] { return glm::distance(Hero().Position(), start) < 0.5f; }, 10));

        session.Run(20);
        EXPECT_EQ(health.CurrentHealth(), before - 1)
            << "struck again at the start, after a hit at " << playtest::Written(*catchAt);
        if (health.CurrentHealth() <= 1) {
            health.SetCurrentHealth(health.MaxHealth());
        }
    }
}

// Wherever a guard sees the hero when a hit sends him back, he sees him no more at the start: the
// chase runs out by its memory, and the hero who then stands still there is not struck.
TEST_P(FreshStartTest, AHeroSentBackWhileChasedIsLeftAloneThereAsTheChaseRunsOut) {
    const Vec3 start = EnterMission();
    auto& health = Hero().Require<PlayerHealth>();
    const float memory = ServiceLocator::Container()
                             .Registered<IStaticDataService>()
                             .ForEnemy(EnemyTypeId::Security)
                             ->ChaseMemoryTime();
    const std::vector<EnemyAI*> guards = FindAllInScene<EnemyAI>();
    for (EnemyAI* guard : guards) {
        // Each in turn, while darts keep the others out of it. One of no length wakes him.
        for (EnemyAI* other : guards) {
            other->Sleep(other == guard ? 0 : 600);
        }
        const std::optional<Vec3> catchAt = NearestCatch(*guard, start);
        ASSERT_TRUE(catchAt);
        Hero().SetPosition(*catchAt);
        guard->Investigate(*catchAt);
        ASSERT_TRUE(
            session.RunUntil([&] { return guard->CurrentState() == EnemyAI::AIState::Chase; }, 40))
            << "no chase to " << playtest::Written(*catchAt) << ", the guard at "
            << playtest::Written(guard->Owner().Position());

        health.TakeDamage(1);
        const float before = health.CurrentHealth();
        ASSERT_TRUE(
            session.RunUntil([&] { return glm::distance(Hero().Position(), start) < 0.5f; }, 10));
        EXPECT_TRUE(session.RunUntil(
            [&] {
                return guard->CurrentState() != EnemyAI::AIState::Chase &&
                       guard->CurrentState() != EnemyAI::AIState::Attack;
            },
            memory + 1))
            << "still chasing from " << playtest::Written(guard->Owner().Position());
        session.Run(30);
        EXPECT_EQ(health.CurrentHealth(), before)
            << "struck at the start, after a chase to " << playtest::Written(*catchAt);
        if (health.CurrentHealth() <= 1) {
            health.SetCurrentHealth(health.MaxHealth());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, FreshStartTest,
                         testing::Combine(testing::Values("Cottage", "Townhouse", "Manor"),
                                          testing::Values(1 / 120.0f, 1 / 60.0f, 1 / 10.0f,
                                                          1 / 3.0f)));

}  // namespace
}  // namespace nightlark
