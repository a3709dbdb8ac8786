// The fixture of the guards' and the traps' tests: a floor, a bare player and the shipped guard.
#pragma once

#include "core/static_data/enemy_static_data.h"
#include "player/health/player_health.h"
#include "security/guards/enemy_ai.h"
#include "security/guards/enemy_attack_sequence.h"
#include "security/guards/guard_sleep_timer_service.h"
#include "support/solids_test.h"

namespace nightlark {

// Derived tests get a player parked out of sight and make guards on demand. Time stands still
// until a test runs it, so several calls in a row happen at one moment.
class SecurityTest : public SolidsTest {
protected:
    using State = EnemyAI::AIState;

    /// Out of every guard's sight.
    static inline const Vec3 Away{0, -20, 0};

    // The small block has its top at y = -20, right under Away, so the parked player stands there
    // and does not fall. Test/Gate has to be provided before the player is built, because his
    // controller names it.
    SecurityTest() {
        Floor(12);
        Block(Away - Vec3(1), Away + Vec3(1, 0, 1));
        Content::Current().Provide("Test/Gate", "kind: GameAction");
        player = &Build(R"(
            layer: Player
            components:
              CapsuleMover: {}
              PlayerHealth: {maxHealth: 3, currentHealth: 3}
              FirstPersonController:
                {groundMask: [Default], cameraPivot: Eye, movement: Test/Gate, rotation: Test/Gate}
            children: [{name: Eye, position: [0, 1.65, 0]}])");
        player->SetPosition(Away);
    }

    /// Made as the factory makes him, from a record with the defaults and these further keys.
    EnemyAI& Guard(Vec3 position, std::vector<EnemyWaypointData> route = {},
                   const std::string& keys = "") {
        // A path of its own for each guard, so that guards with different keys do not share a
        // record.
        const std::string path = fmt::format("Test/Guard{}", _guards++);
        Content::Current().Provide(path, "kind: EnemyStaticData\ntemplate: Enemies/Guard\n" + keys);
        const auto& record = Content::Current().Load<EnemyStaticData>(path);
        const Object& guard = Instantiate(*record.Template(), nullptr, Pose{position});
        guard.Require<AttackConeDetector>().Construct(*player);
        guard.Require<EnemyAttackSequence>().Construct(*player);
        auto& brain = guard.Require<EnemyAI>();
        brain.Construct(*player);
        // Comes last, when the detector, the attack and the brain all know the player, since a
        // guard may fall asleep right here.
        brain.Initialize(std::move(route), timers, &record);
        return brain;
    }

    // Lets time pass while it looks, and stops as soon as the state is met. On failure the whole
    // limit has gone by.
    [[nodiscard]] bool Reaches(const EnemyAI& guard, State state,
                               std::chrono::duration<double> limit = 10s) {
        return RunUntil([&] { return guard.CurrentState() == state; }, limit);
    }

    // Height counts in the distance, so the same spot one storey up or down does not pass.
    [[nodiscard]] bool Reaches(const EnemyAI& guard, Vec3 place,
                               std::chrono::duration<double> limit = 20s) {
        return RunUntil([&] { return glm::distance(guard.Owner().Position(), place) < 0.5f; },
                        limit);
    }

    Ref<Object> player;
    GuardSleepTimerService& timers = PerApplication<GuardSleepTimerService>();

private:
    int _guards = 0;
};

}  // namespace nightlark
