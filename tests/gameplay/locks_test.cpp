/*
 * Plays out doors, lockpicks, the jammer and loot chests in a yard built for each case, with the
 * hero at the origin and the target mostly two units ahead. Scripts press the buttons and pass the
 * time, and the tests then compare the door, the tool slots, the progress bar and the sent events.
 * The lockpick's success chance is set to 0 or 1, so no outcome depends on luck.
 */
#include "gameplay/chests/loot_chest.h"
#include "gameplay/doors/door.h"
#include "gameplay/economy/shop_service.h"
#include "gameplay/interaction/progress_action_runner.h"
#include "gameplay/tools/player_special_item_user.h"
#include "gameplay/tools/special_item_inventory.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocksTest : public TheftTest {
protected:
    /// A locked door in reach, with two lockpicks of these keys selected and a jammer beside them.
    void FaceLockedDoor(const std::string& lockpickKeys) {
        EnterYard(
            "{template: Props/LockedDoor, position: [0, 0, 2]}",
            R"("_money": 500, "_specialItems": [{"Type": 0, "Count": 2}, {"Type": 3, "Count": 1}])");
        // The content has to be provided before it is loaded by name, and the yard entered before
        // either, since the inventory belongs to the hero of that yard. The frame run afterwards
        // lets the hero find the door, and the events so far are dropped so that a test sees just
        // its own.
        Content::Current().Provide("Pick", "{kind: SpecialItemStaticData, " + lockpickKeys + "}");
        Tools().SetItemCount(&Content::Current().Load<SpecialItemStaticData>("Pick"), 2);
        Tools().SelectSlot(0);
        session.RunFrame();
        TakeEvents();
    }

    static SpecialItemInventory& Tools() { return Hero().Require<SpecialItemInventory>(); }
    static ProgressActionRunner& Runner() { return Hero().Require<ProgressActionRunner>(); }
    static Door& TheDoor() { return *FindInScene<Door>(); }
};

TEST_F(LocksTest, ADoorSwingsAwayFromEitherSideUnlessItIsLocked) {
    EnterYard(R"({name: Open, template: Props/Door, position: [0, 0, 2]},
                 {name: Shut, template: Props/LockedDoor, position: [5, 0, 2]})",
              R"("_specialItems": [{"Type": 0, "Count": 1}])");
    // How far the leaf's end stands from the doorway along z: 0 when shut, 1 when it has swung to
    // the far side of a hero at the origin, -1 when it has swung towards the origin.
    const auto leafSide = [] { return TheDoor().Owner().ToWorld({-1, 0, 0}).z - 2; };

    Play("act\nwait 0.5");
    EXPECT_NEAR(leafSide(), 1, 0.01);
    // The first use shuts the door again. From z = 4 the hero stands behind it, so the leaf must
    // now swing the other way.
    Play("use Open/Door\nwait 0.5\nteleport 0,0,4\naim Open/Door\nact\nwait 0.5");
    EXPECT_NEAR(leafSide(), -1, 0.01);

    // The save holds a lockpick, but nothing has selected it, and owning one is not enough.
    Play("use Shut/Door\nexpect text \"I need a lockpick\"\nexpect text \"Open door\"");
}

TEST_F(LocksTest, APickedLockOpensCountsAndKeepsTheLockpick) {
    FaceLockedDoor("successChance: 1, useDuration: 1");

    // The second press comes halfway through the one-second attempt. It must be refused as
    // already_running without restarting or finishing the first.
    Play("act\nwait 0.5\nact");
    EXPECT_FALSE(TheDoor().IsUnlocked());
    Play("wait 1.5\nexpect no object \"Front lock\"\nexpect saved Tasks.0.Value = 1");

    EXPECT_TRUE(TheDoor().IsOpen());
    EXPECT_FALSE(Tools().HasActiveItem());
    EXPECT_EQ(Tools().GetSlot(0)->Count(), 2);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(HasSubstr("lockpick_started"), HasSubstr("already_running"),
                            HasSubstr("lockpick_success"), HasSubstr("special_item_used")));
}

TEST_F(LocksTest, BadLuckBreaksLockpicksOneByOneAndAPurchaseBringsNoneBack) {
    FaceLockedDoor("successChance: 0, useDuration: 0");

    Play("act\nexpect text \"The lockpick is broken\"");
    EXPECT_EQ(Tools().ActiveItemCount(), 1);
    EXPECT_FALSE(Runner().IsRunning());
    Play("act");
    EXPECT_FALSE(Tools().HasActiveItem());

    // Both lockpicks are broken by now. Buying another tool must leave slot 0 empty, and buying
    // one lockpick must give 1, not 3, which would mean that the broken ones were still on record.
    Service<IShopService>().Buy("camera_jammer");
    EXPECT_TRUE(Tools().GetSlot(0)->IsEmpty());
    EXPECT_EQ(Tools().GetSlot(1)->Count(), 2);
    Service<IShopService>().Buy("lockpick");
    EXPECT_EQ(Tools().GetSlot(0)->Count(), 1);
}

TEST_F(LocksTest, EveryInterruptionLeavesTheDoorLockedAndEverythingIdle) {
    // The last lockpick report of each. An inactive hero's routines end without a word.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"target_lost", [] { Hero().SetRotation(AngleAxis(90, WorldUp)); }},
        {"active_item_changed", [] { Tools().SelectSlot(1); }},
        {"target_lost", [] { Hero().Require<PlayerSpecialItemUser>().SetEnabled(false); }},
        {"lockpick_started", [] { Hero().SetActive(false); }},
    };
    for (const auto& [lastReport, interrupt] : cases) {
        FaceLockedDoor("successChance: 1");
        // Held from before the interruption, because the last case switches the hero off and the
        // check below still needs its runner.
        const Object& hero = Hero();
        Play("act\nwait 1");
        interrupt();
        session.Run(0.05);

        EXPECT_TRUE(TheDoor().CanStartLockpick()) << lastReport;
        EXPECT_FALSE(hero.Require<ProgressActionRunner>().IsRunning());
        // Earlier reports of the attempt may precede it, so just the last one is compared. For the
        // inactive hero that is still the start of the attempt.
        EXPECT_THAT(TakeEvents("lockpick_").back(), HasSubstr(lastReport));
    }
}

TEST_F(LocksTest, AGuardWaitsOutAnAttemptAndThenOpensTheDoorWithItsLockOn) {
    FaceLockedDoor("successChance: 0, useDuration: 1");
    Play("act\nwait 0.5");
    // Asked once, 0.5 seconds into a one-second attempt. The door is still shut at 0.9 and opens
    // after the failure without a second call, so the request has to be remembered.
    TheDoor().OpenForNpc();
    Play("wait 0.4");
    EXPECT_FALSE(TheDoor().IsOpen());

    Play("await event lockpick_failed with reason chance_failed within 0.2\nwait 0.5");
    EXPECT_TRUE(TheDoor().IsOpen());
    EXPECT_TRUE(TheDoor().IsLocked());
}

TEST_F(LocksTest, AnAttemptEndsWithItsTargetAndLeavesABusyBarAlone) {
    FaceLockedDoor("successChance: 1");
    // Occupies the progress bar with something other than a lockpick. The attempt must fail to
    // start and must not stop this countdown.
    Runner().TryRunManualCountdown(0.5f, {});
    Play("act\nexpect event lockpick_failed with reason progress_not_started");
    EXPECT_TRUE(Runner().IsRunning());

    Play("wait 1\nact");
    Destroy(TheDoor().Owner());
    Play("await event lockpick_failed with reason target_lost within 0.1");
    EXPECT_FALSE(Runner().IsRunning());
}

TEST_F(LocksTest, ChangingToolInTheLastFrameUsesUpTheLockpickNotTheNewTool) {
    FaceLockedDoor("successChance: 0, useDuration: 0.5");
    Play("act");
    // Stops in the frame where the bar has ended but the result is not yet reported. The tool is
    // changed in that gap, and the cost must still fall on slot 0, from 2 to 1.
    ASSERT_TRUE(session.RunUntil([] { return !Runner().IsRunning(); }, 1));
    Play("expect no event lockpick_failed");

    Tools().SelectSlot(1);
    Play("await event lockpick_failed with reason chance_failed within 0.1");

    EXPECT_EQ(Tools().ActiveSlotIndex(), 1);
    EXPECT_EQ(Tools().GetSlot(0)->Count(), 1);
    EXPECT_EQ(Tools().GetSlot(1)->Count(), 1);
}

TEST_F(LocksTest, TheJammerIsKeptWhenItMeetsNothingToJam) {
    FaceLockedDoor("successChance: 1");
    Tools().SelectSlot(1);

    Play("act");

    EXPECT_THAT(TakeEvents("special_item_use"),
                ElementsAre(HasSubstr("wrong_target"), HasSubstr("\"use_failed")));
    EXPECT_EQ(Tools().ActiveItemCount(), 1);
}

TEST_F(LocksTest, AChestShootsWhatItsLevelHasAndStaysGoneWhenItIsSaved) {
    const std::string chest = R"({template: Props/Chest, position: [0, 0, 2], components: {
        LootChest: {requiresLockpick: false, lootEntries: [{count: 2}, {rarity: Legendary}]},
        LootChestProgressSaver: {saveOpenedState: true, chestId: box}}})";
    EnterYard(chest);
    // The level is left with the teapot alone. The entry with a count of 2 gives two items and the
    // Legendary one finds nothing to give, hence two in all.
    Content::Current().Load<LevelStaticData>("StaticData/Levels/Yard").Items = {
        Service<IStaticDataService>().ForItem("teapot")};

    Play(
        "use LootChest\nexpect saved OpenedChestIds.0 = box\nexpect no object PickableItem\nwait "
        "2");
    EXPECT_EQ(FindAllInScene<PickableItem>().size(), 2);
    // Inactive objects are searched too, so a chest that was merely hidden would fail here.
    EXPECT_FALSE(FindInScene<LootChest>(Inactive::Include));

    EnterYard(chest, R"("OpenedChestIds": ["box"])");
    EXPECT_FALSE(FindInScene<LootChest>());
}

TEST_F(LocksTest, AChestInASceneWithoutALevelRecordDropsNothing) {
    EnterYard("{template: Props/Chest}");
    Content::Current().Load<LevelStaticData>("StaticData/Levels/Yard").LevelKey = "Elsewhere";

    FindInScene<LootChest>()->Open();

    // Open itself returns normally. The complaint surfaces while the session runs, and the wait
    // after it shows that no loot follows late.
    EXPECT_THAT([&] { session.Run(1); },
                testing::ThrowsMessage<playtest::Failure>(HasSubstr("no level record")));
    Play("wait 2\nexpect no object PickableItem");
}

}  // namespace
}  // namespace nightlark
