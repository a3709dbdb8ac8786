/*
 * Tests the progress record at two levels. The plain tests turn JSON text into a record and back
 * and change a `PlayerProgress` directly, with no application running. `StartUpTest` starts the
 * application from a given scene and compares the record in memory with what the preferences hold.
 */
#include <limits>

#include "core/flow/game_bootstrapper.h"
#include "core/progress/data_extensions.h"
#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "core/services/service_locator.h"
#include "engine/device/preferences.h"
#include "support/scene_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compared as text, so key order, spacing and number format all count. Values such as 0.1 and
// 359.99997 have no exact float, and the writer must print the short digits again. A new field in
// the record has to be added here at the place where it is written.
constexpr const char* FullRecord =
    R"({"_money":7,"_specialItems":[{"Type":4,"Count":2}],)"
    R"("Inventory":{"HandItemId":"vase","HeavyItemId":"","SlotItemIds":["","cash"]},)"
    R"("WorldItems":[{"Id":"a","ItemStaticDataId":"wine","SceneKey":"Hub",)"
    R"("Position":{"X":0.1,"Y":-2.5,"Z":3.0},"Rotation":{"X":0.0,"Y":359.99997,"Z":0.0}}],)"
    R"("VanStoredItems":[],"DisplaySlots":[{"SlotId":"s","SceneKey":"Hub","ItemStaticDataId":"crown"}],)"
    R"("Tasks":[{"TaskId":"t","Value":3,"IsCompleted":true,"RewardClaimed":false}],)"
    R"("UnlockedDoorIds":["d"],"OpenedChestIds":["c"],)"
    R"("Tutorial":{"SavedStepId":"Computer","IsCompleted":false,"LockpickBought":true}})";

TEST(ProgressTest, ARecordIsWrittenBackExactlyAsItWasRead) {
    EXPECT_EQ(DataExtensions::ToJson(*DataExtensions::ToDeserealized(FullRecord)), FullRecord);
}

TEST(ProgressTest, UnknownKeysAreDroppedAndMissingOnesKeepTheirDefaults) {
    // 1e2 is a whole number and is accepted as 100, "Pets" is unknown, and a null "Inventory"
    // counts as missing.
    const auto progress =
        DataExtensions::ToDeserealized(R"({"_money":1e2,"Pets":[1],"Inventory":null})");
    ASSERT_TRUE(progress);
    EXPECT_EQ(
        DataExtensions::ToJson(*progress),
        R"({"_money":100,"_specialItems":[],)"
        R"("Inventory":{"HandItemId":"","HeavyItemId":"","SlotItemIds":[]},"WorldItems":[],)"
        R"("VanStoredItems":[],"DisplaySlots":[],"Tasks":[],"UnlockedDoorIds":[],"OpenedChestIds":[],)"
        R"("Tutorial":{"SavedStepId":"","IsCompleted":false,"LockpickBought":false}})");
}

TEST(ProgressTest, ATextThatIsNoRecordIsRefused) {
    // Among the refused: 3e9 lies above the largest int, 2147483647, and 1e99 above the largest
    // float, about 3.4e38. A single bad value deep inside refuses the whole record.
    for (const char* text :
         {"{", "[]", R"({"_money":"1"})", R"({"_money":-1})", R"({"_money":1.5})",
          R"({"_money":3e9})", R"({"_specialItems":[{"Type":5}]})", R"({"Tasks":{}})",
          R"({"Tutorial":{"IsCompleted":1}})", R"({"WorldItems":[{"Position":{"X":1e99}}]})"}) {
        EXPECT_FALSE(DataExtensions::ToDeserealized(text)) << text;
    }
}

TEST(ProgressTest, AmountsStopAtTheLargestInt) {
    constexpr int Largest = std::numeric_limits<int>::max();
    PlayerProgress progress;
    // The first round leaves the amounts one short of the limit. The second would reach
    // 4294967292, and must stop at 2147483647 instead of wrapping round.
    for (int i = 0; i < 2; ++i) {
        progress.AddMoney(Largest - 1);
        progress.AddSpecialItem(SpecialItemType::SleepDart, Largest - 1);
        progress.IncreaseTaskValue("t", Largest - 1);
    }
    EXPECT_EQ(progress.Money(), Largest);
    EXPECT_EQ(progress.GetSpecialItemCount(SpecialItemType::SleepDart), Largest);
    EXPECT_EQ(progress.GetTaskProgress("t")->Value, Largest);
}

TEST(ProgressTest, OnlyRealChangesAreAnnounced) {
    PlayerProgress progress;
    std::vector<int> totals;
    int taskChanges = 0;
    progress.MoneyChanged.SubscribeForever([&](int total) { totals.push_back(total); });
    progress.TasksChanged.SubscribeForever([&] { ++taskChanges; });

    // From 0, adding -5 changes nothing, adding 10 announces 10, spending 11 or 0 is refused, and
    // spending 10 announces 0.
    progress.AddMoney(-5);
    progress.AddMoney(10);
    EXPECT_FALSE(progress.TrySpendMoney(11));
    EXPECT_FALSE(progress.TrySpendMoney(0));
    EXPECT_TRUE(progress.TrySpendMoney(10));
    // The first round raises two task changes, the value and the completion. The second repeats
    // what is already so and must raise none, and an empty door id is not recorded.
    for (int i = 0; i < 2; ++i) {
        progress.SetTaskValue("t", 4);
        progress.CompleteTask("t");
        progress.UnlockDoor("d");
        progress.UnlockDoor("");
    }

    EXPECT_THAT(totals, ElementsAre(10, 0));
    EXPECT_EQ(taskChanges, 2);
    EXPECT_THAT(progress.UnlockedDoorIds, ElementsAre("d"));
}

class StartUpTest : public SceneTest {
protected:
    // Looked up anew on each call, since a restart replaces the application and a kept pointer
    // could be stale.
    static PlayerProgress* Progress() {
        return ServiceLocator::Container().Registered<IPersistentProgressService>().Progress();
    }

    void StartAndReachHub(const std::string& firstScene) {
        application->Start(firstScene);
        // Twelve frames have to be enough to reach the hub from any of the scenes used below.
        RunFrames(12);
        ASSERT_EQ(ActiveSceneName(), "Hub");
    }
};

TEST_F(StartUpTest, AnySceneLeadsToTheHubWithANewRecordThatIsNotSavedYet) {
    for (const char* scene : {"_Bootstrap", "Hub", "Cottage"}) {
        Restart();
        StartAndReachHub(scene);
        // One bootstrapper must be left, whichever scene came first.
        EXPECT_EQ(FindAllInScene<GameBootstrapper>().size(), 1);
        EXPECT_EQ(Progress()->Money(), 100);
        EXPECT_FALSE(Preferences::Current().HasKey("Progress"));
    }
}

TEST_F(StartUpTest, AnUnreadableRecordIsSetAsideBeforeANewGameOverwritesIt) {
    // Valid JSON, but the money is a string, so the record is refused.
    Preferences::Current().SetString("Progress", R"({"_money":"lots"})");
    StartAndReachHub("_Bootstrap");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unreadable")));
    // Saved explicitly, because a new game does not write its record by itself. This is the write
    // that replaces the bad text.
    ServiceLocator::Container().Registered<ISaveLoadService>().SaveProgress();

    Restart();

    // Read after a restart, so both the copy set aside and the new record must outlast the run
    // that wrote them.
    EXPECT_EQ(Preferences::Current().GetString("Progress.unreadable"), R"({"_money":"lots"})");
    EXPECT_THAT(Preferences::Current().GetString("Progress"), HasSubstr(R"("_money":100)"));
}

}  // namespace
}  // namespace nightlark
