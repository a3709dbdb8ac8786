/*
 * Checks two things that only show up over time: that the heap stops growing once the levels have
 * been toured, and that a process killed in the middle of saving leaves usable preferences behind.
 * The first test warms up with eight tours before it takes its baseline. The second forks a child
 * that saves without pause, kills it, and compares the file with what the child reported through a
 * pipe.
 */
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/base/scope_exit.h"
#include "engine/device/preferences.h"
#include "support/scene_test.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

using EnduranceTest = TheftTest;

TEST_F(EnduranceTest, FiftyLevelChangesLeaveMemoryWhereItWas) {
    const auto bytesInUse = [] {
        // Blocks taken from the heap proper plus those mapped straight from the system, which
        // malloc counts apart.
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    if (bytesInUse() == 0) {
        GTEST_SKIP() << "The sanitizers have a heap of their own, and look for leaks themselves.";
    }
    // With threads, the software renderer keeps a few megabytes more whenever they happen to lag.
    setenv("LP_NUM_THREADS", "0", 1);
    const ScopeExit restore([] { unsetenv("LP_NUM_THREADS"); });
    session.Device().screenSize = {320, 180};
    const auto tour = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (const char* level : {"Cottage", "Hub", "Townhouse", "Manor", "Hub"}) {
                Play(std::string("enter ") + level);
                session.Screenshot();
            }
        }
        session.events = {};
    };
    EnterHub();
    // Assets are kept once they are loaded, and it takes a few visits to meet every piece of loot.
    tour(8);
    const double before = bytesInUse();

    tour(10);

    EXPECT_LT(bytesInUse() - before, 512 * 1024);
}

using KilledWhileSavingTest = SceneTest;

TEST_F(KilledWhileSavingTest, TheFileHoldsTheLastSaveOrTheOneUnderWay) {
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        const int first = Preferences::Current().GetInt("count");
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t saver = fork();
        // Only the child sees zero from fork, and it loops here until it is killed.
        for (int count = first + 1; saver == 0; ++count) {
            Preferences::Current().SetInt("count", count);
            Preferences::Current().SetString("ballast", std::string(20'000 + count % 7 * 900, 'x'));
            Preferences::Current().Flush();
            // Reported after the flush, so the last number in the pipe is a finished save, and the
            // file can be at most one ahead.
            std::ignore = write(finished[1], &count, sizeof count);
        }
        // While the parent holds a write end, the read loop below would block instead of reaching
        // the end of the pipe.
        close(finished[1]);
        usleep(random.Index(8000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        int last = first;
        while (read(finished[0], &last, sizeof last) > 0) {
        }
        close(finished[0]);

        Restart();

        ASSERT_THAT(Preferences::Current().GetInt("count"), testing::AnyOf(last, last + 1));
    }
}

}  // namespace
}  // namespace nightlark
