/*
 * Checks how tweens move values over time, alone and in sequences, and how they end. Most tests
 * run a linear count from 0 to 10, so the value read after a given time tells how far the tween
 * has come.
 */
#include "engine/tween/tween.h"

#include "support/scene_test.h"

namespace nightlark {
namespace {

class TweenTest : public SceneTest {
protected:
    Tween Count(float duration) {
        return TweenValue(target, 0, 10, duration, [this](float now) { value = now; })
            .SetEase(Ease::Linear);
    }

    Object& target = CreateObject("target");
    float value = -1;
    int completions = 0;
    int kills = 0;
};

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
    // All are read at 1.25 s, a quarter into the second loop: Restart gives 2.5, Yoyo comes back
    // from 10 to 7.5, and Incremental goes on from 10 to 12.5.
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 2.5f}, {LoopType::Yoyo, 7.5f}, {LoopType::Incremental, 12.5f}};
    for (const auto& [type, expected] : cases) {
        Tween tween = Count(1).SetLoops(Tween::Endless, type);
        Run(1.25s);
        EXPECT_NEAR(value, expected, 0.01);
        // An endless tween would go on writing the same value during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTheGameIsPaused) {
    Time::SetScale(0);
    TweenPosition(target, {5, 0, 0}, 1);
    Count(1).OnUnscaledTime().OnComplete([&] { ++completions; });

    Run(1s);

    EXPECT_EQ(target.Position(), Vec3(0));
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastOneEnded) {
    float heightAtCallback = 0;
    // The joined count makes the first step 2 s long, so the callback runs at 2 s. The shake lasts
    // until 2.5 s, the interval until 3 s and the last move until 4 s. At 3.5 s that move is
    // halfway from 2 to 4, hence height 3; had it started from the height at building time, 0, it
    // would be at 2.
    Sequence(target)
        .Append(TweenLocalY(target, 2, 1))
        .Join(Count(2))
        .AppendCallback([&] { heightAtCallback = target.Position().y; })
        .Append(TweenShakePosition(target, {0.5f, Vec3(1)}))
        .AppendInterval(0.5f)
        .Append(TweenLocalY(target, 4, 1).SetEase(Ease::Linear))
        .OnComplete([&] { ++completions; });

    Run(1.5s);
    EXPECT_NEAR(value, 7.5, 0.01);
    EXPECT_EQ(heightAtCallback, 0);
    Run(0.6s);
    EXPECT_EQ(heightAtCallback, 2);
    EXPECT_NE(target.Position(), Vec3(0, 2, 0));
    Run(1.4s);
    EXPECT_NEAR(glm::distance(target.Position(), Vec3(0, 3, 0)), 0, 0.01);
    Run(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKilledTweenOrOneWhoseTargetDiesNeverCompletes) {
    const auto watch = [&](Tween tween) {
        return tween.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    };
    Object& doomed = CreateObject("doomed");
    watch(Count(1));
    const Tween orphan = watch(TweenScale(doomed, Vec3(2), 1));
    // This sequence destroys its own target from within its callback, at 0.5 s.
    watch(Sequence(doomed)
              .AppendInterval(0.5f)
              .AppendCallback([&] { Destroy(doomed); })
              .Append(TweenLocalY(doomed, 1, 0.1f)));

    Run(0.25s);
    KillTweens(target);
    Run(2s);

    EXPECT_NEAR(value, 2.5, 0.01);
    EXPECT_FALSE(orphan.IsPlaying());
    EXPECT_EQ(completions, 0);
    // One is killed by KillTweens, and two go with the destroyed object.
    EXPECT_EQ(kills, 3);
}

}  // namespace
}  // namespace nightlark
