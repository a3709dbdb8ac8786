/*
 * Plays missions from the level to the hub and checks the loot along the way: how it spawns, what
 * the completion event counts, what the van keeps and what a sale pays. Results are read from
 * three places that must agree: the raised events, the saved progress and the items lying in the
 * van's zone. The curtain's fade is timed apart from these.
 */
#include "core/flow/final_controller.h"
#include "core/flow/loading_curtain.h"
#include "core/flow/player_initial_point.h"
#include "gameplay/van/van_loot_zone.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class LevelFlowTest : public TheftTest {
protected:
    void LeaveInTheVan() { Play("walk Exit\ntap Leave\nawait scene Hub\nawait control Action"); }

    // Gives the kinds of the items, such as "vase", not their world ids. The scene must have a
    // van, as the zone is used unchecked.
    static std::vector<std::string> VanIds() {
        std::vector<std::string> ids;
        for (const Ref<PickableItem>& item : FindInScene<VanLootZone>()->Items()) {
            ids.push_back(item->ItemStaticData()->Id());
        }
        return ids;
    }

    const std::string van = "{template: Props/GetawayVan, position: [0, 0, 6]}";
    const Vec3 cargo{0, 0.7f, 5};
};

TEST_F(LevelFlowTest, HalfOfTheLootSpawnersFillWithTheirOwnRarity) {
    EnterHub();
    Play("enter Cottage");

    const auto& spawners = Service<IStaticDataService>().ForLevel("Cottage")->ItemSpawners;
    const std::vector<PickableItem*> items = FindAllInScene<PickableItem>();
    // Whole-number division: 7 spawners would give 3 items.
    EXPECT_EQ(items.size(), spawners.size() / 2);
    std::set<std::string> used;
    for (const PickableItem* item : items) {
        // An item hangs under its spawner's object, so the parent's position finds the matching
        // data. The comparison is exact.
        const auto spawner = std::ranges::find(spawners, item->Owner().Parent()->Position(),
                                               &ItemSpawnerData::Position);
        ASSERT_NE(spawner, spawners.end());
        EXPECT_EQ(item->Rarity(), spawner->Rarity);
        // `insert` reports false for an id already there, so two items from one spawner fail here.
        EXPECT_TRUE(used.insert(spawner->Id).second);
    }
}

TEST_F(LevelFlowTest, TheLoadingCurtainFadesInTheSameTimeAtEveryFrameStep) {
    EnterHub();
    auto& curtain = playtest::ObjectsNamed("LoadingCurtain", Inactive::Include)
                        .at(0)
                        ->Require<LoadingCurtain>();
    for (const float step : FrameSteps) {
        SCOPED_TRACE(step);
        SetFrameStep(step);
        curtain.Show();
        curtain.Hide();
        const double start = session.Clock();
        ASSERT_TRUE(session.RunUntil([&] { return !curtain.Owner().IsActive(); }, 15));
        // The fade can end only on a frame, so the measured time may be off by up to one step.
        EXPECT_NEAR(session.Clock() - start, LoadingCurtain::FadeDuration, step);
    }
}

TEST_F(LevelFlowTest, AMissionCompletesOnceAndItsLootJoinsTheVans) {
    // The van already holds a teapot with the id "twin", and the new vase is given that id too.
    // The vase takes the teapot's place, so the van ends with wine and vase, not three items.
    EnterYard(van, R"("VanStoredItems": [{"Id": "old", "ItemStaticDataId": "wine"},
                                         {"Id": "twin", "ItemStaticDataId": "teapot"}])");
    Spawn("vase", cargo).SetWorldItemId("twin");
    PickableItem& broken = Spawn("cash", cargo + WorldRight * 0.5f);
    Spawn("teapot", {5, 0, 0});
    session.Run(0.5);
    // Destroyed after it had time to land in the van. The total of 2 is the vase and the teapot
    // left outside, and the $200 is the vase alone.
    Destroy(broken.Owner());
    Play("walk Exit\nawait text \"Total: $200\"");

    auto& window = *FindInScene<FinalController>();
    // The second call must do nothing: one event is expected below, and the task counts one item.
    window.StartSelectedLevel();
    window.StartSelectedLevel();
    Play("await scene Hub\nwait 1");

    EXPECT_THAT(
        TakeEvents("mission_completed"),
        ElementsAre(HasSubstr(R"("stolen_items": 1, "total_items": 2, "stolen_value": 200)")));
    EXPECT_EQ(Progress().GetTaskProgress("steal_5")->Value, 1);
    EXPECT_THAT(Progress().VanStoredItems,
                ElementsAre(Field(&WorldItemData::Id, "old"), Field(&WorldItemData::Id, "twin")));
    EXPECT_THAT(VanIds(), UnorderedElementsAre("wine", "vase"));
    Play("expect near Homecoming 0.2");
}

TEST_F(LevelFlowTest, UnsoldLootWaitsInTheVanForTheNextHaulOnTheSameSpot) {
    EnterYard(van);
    Spawn("vase", cargo - WorldForward * 1.35f);
    LeaveInTheVan();
    Play("enter Yard");
    // Spawned at the very point where the vase was dropped, so the two must find room beside each
    // other. The event for this haul counts the television's 380 alone.
    Spawn("television", cargo - WorldForward * 1.35f);
    LeaveInTheVan();
    EXPECT_THAT(
        TakeEvents("mission_completed"),
        ElementsAre(HasSubstr(R"("stolen_items": 1, "total_items": 1, "stolen_value": 200)"),
                    HasSubstr(R"("stolen_items": 1, "total_items": 1, "stolen_value": 380)")));

    Play("restart\nawait count PickableItem 2");
    std::vector<Vec3> restored;
    // Taken right after the restart, before physics has had time to move anything, and compared
    // after 3 seconds. Two overlapping items would push each other further than 0.02. The
    // comparison by index relies on both searches giving the same order.
    for (const PickableItem* item : FindAllInScene<PickableItem>()) {
        restored.push_back(item->Owner().Position());
    }
    Play("await control Action\nwait 3");

    EXPECT_THAT(Progress().VanStoredItems,
                UnorderedElementsAre(Field(&WorldItemData::ItemStaticDataId, "vase"),
                                     Field(&WorldItemData::ItemStaticDataId, "television")));
    EXPECT_THAT(VanIds(), UnorderedElementsAre("vase", "television"));
    const std::vector<PickableItem*> items = FindAllInScene<PickableItem>();
    ASSERT_EQ(items.size(), restored.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_NEAR(glm::distance(items[i]->Owner().Position(), restored[i]), 0, 0.02)
            << items[i]->ItemStaticData()->Id() << " was pushed";
    }

    // 580 is the vase's 200 plus the television's 380.
    Play(R"(use "Sell stand"
            expect event loot_sold with item_count 2 with total_value 580
            expect saved VanStoredItems.count = 0)");
}

TEST_F(LevelFlowTest, WithoutAVanTheMissionStillEndsAndTheStoredLootStays) {
    EnterYard("", R"("VanStoredItems": [{"Id": "old", "ItemStaticDataId": "wine"}])");

    // The final window is opened directly, and must cope with a level that has no loot zone: it
    // shows 0/0 and leaves the stored wine alone.
    FindInScene<FinalController>()->Open();
    Play(R"(await text "Collected items: 0/0"
            tap Leave
            await scene Hub
            expect saved VanStoredItems.0.Id = old)");
}

}  // namespace
}  // namespace nightlark
