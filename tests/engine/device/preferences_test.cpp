/*
 * Checks how preferences reach the disk and come back. Each test changes the current preferences
 * or their file, flushes or restarts, and then looks at the values, the files and the errors
 * reported. TakeErrors is read in every round that provokes a failure, so each round has to report
 * exactly one error.
 */
#include "engine/device/preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/base/files.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public SceneTest {
protected:
    const std::string file = dataFolder.Path() + "/preferences.json";
};

TEST_F(PreferencesTest, OnlyWhatWasFlushedSurvivesARestart) {
    Preferences& before = Preferences::Current();
    before.SetInt("int", -3);
    before.SetFloat("float", 0.1f);
    before.SetString("text", "Привет \"x\"");
    before.SetInt("deleted", 1);
    before.Delete("deleted");
    before.Flush();
    before.SetInt("late", 1);

    Restart();

    const Preferences& after = Preferences::Current();
    EXPECT_EQ(after.GetInt("int"), -3);
    EXPECT_EQ(after.GetFloat("float"), 0.1f);
    EXPECT_EQ(after.GetString("text"), "Привет \"x\"");
    // The key holds text, so asking for an int gives the fallback.
    EXPECT_EQ(after.GetInt("text", 7), 7);
    EXPECT_FALSE(after.HasKey("deleted"));
    EXPECT_FALSE(after.HasKey("late"));
}

TEST_F(PreferencesTest, ADiskThatFillsAtAnyByteLeavesTheOldFileWhole) {
    Preferences::Current().SetString("save", "old");
    Preferences::Current().Flush();
    const auto old = ReadFile(file);
    Preferences::Current().SetString("save", "new and longer");

    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // The new content needs at least 25 bytes, as in {"save":"new and longer"}, so each limit from
    // 0 to 19 cuts it short.
    for (rlim_t room = 0; room < 20; ++room) {
        // Only the soft limit drops. The hard one is kept, since an ordinary process could not
        // raise it again.
        const rlimit nearlyFull{room, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        Preferences::Current().Flush();
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not write")));
        EXPECT_EQ(ReadFile(file), old);
    }
    std::signal(SIGXFSZ, handler);
}

TEST_F(PreferencesTest, EachUnreadableFileIsMovedAsideUnderANewName) {
    // The first text is cut off; the second is valid JSON but not an object.
    for (const char* junk : {"{\"cut\":", "[1]"}) {
        ASSERT_FALSE(ReplaceFile(file, junk));
        Restart();
        Preferences::Current().Flush();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable")));
    }

    EXPECT_EQ(ReadFile(file), "{}");
    EXPECT_EQ(ReadFile(file + ".unreadable"), "{\"cut\":");
    EXPECT_EQ(ReadFile(file + ".unreadable-2"), "[1]");
}

}  // namespace
}  // namespace nightlark
