/*
 * Checks the shop and the task service from outside, by return values, sent events and what
 * reaches the save. The shop test enters the hub with a prepared save and buys until refused. The
 * task tests report deliveries between the start and the completion of a mission run, then read
 * the tasks back.
 */
#include "gameplay/economy/shop_service.h"
#include "gameplay/tasks/task_service.h"
#include "player/health/player_health.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EconomyTest : public TheftTest {
protected:
    static ITaskService& Tasks() { return Service<ITaskService>(); }

    // Returns a copy, so ask again after a run or a claim. The id must be a listed one, because
    // the search result is dereferenced at once.
    static TaskViewData Task(const std::string& id) {
        const std::vector<TaskViewData> tasks = Tasks().GetTasks();
        return *std::ranges::find(tasks, id, &TaskViewData::Id);
    }

    static void Deliver(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            Tasks().RegisterItemDeliveredToVan(*Service<IStaticDataService>().ForItem(id));
        }
    }
};

TEST_F(EconomyTest, TheShopRefusesInItsOrderAndSavesASale) {
    EnterHub(R"("_money": 50, "_specialItems": [{"Type": 4, "Count": 10}])");
    auto& shop = Service<IShopService>();
    TakeEvents();

    EXPECT_EQ(shop.Buy("crowbar"), ShopPurchaseResult::InvalidItem);
    EXPECT_EQ(shop.Buy("sleep_dart"), ShopPurchaseResult::StorageFull);
    EXPECT_FALSE(shop.CanClickBuyButton("sleep_dart"));
    // This sale costs 30 of the 50, and the 20 left cannot pay for a second one. The buy button
    // still stays clickable, so lack of money is reported by Buy and not by the button.
    EXPECT_EQ(shop.Buy("lockpick"), ShopPurchaseResult::Success);
    EXPECT_EQ(shop.Buy("lockpick"), ShopPurchaseResult::NotEnoughMoney);
    EXPECT_TRUE(shop.CanClickBuyButton("lockpick"));

    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("InvalidItem"), HasSubstr("StorageFull"),
                                          HasSubstr("shop_item_bought"), HasSubstr("money_spent"),
                                          HasSubstr("NotEnoughMoney")));
    Play("expect saved _money = 20\nexpect saved _specialItems.1.Count = 1");
}

TEST_F(EconomyTest, ARunUnlocksAndScoresAChainInOneWalkAndARewardIsPaidOnce) {
    EnterHub();
    EXPECT_FALSE(Task("haul_4").IsUnlocked);

    Tasks().StartMissionRun("Cottage");
    Deliver({"teapot", "wine", "vase", "television"});
    Tasks().CompleteMissionRun();

    // haul_4 was locked when the run began, yet the run's four deliveries complete it.
    for (const char* id : {"visit_cottage", "haul_4", "heavy_1", "quick_400"}) {
        EXPECT_TRUE(Task(id).CanClaimReward) << id;
    }
    EXPECT_FALSE(Task("visit_townhouse").IsCompleted);
    EXPECT_EQ(Task("rare_3").CurrentValue, 2);
    EXPECT_EQ(Task("steal_5").CurrentValue, 4);
    EXPECT_FALSE(Tasks().TryClaimReward("rare_3"));
    EXPECT_TRUE(Tasks().TryClaimReward("haul_4"));
    EXPECT_FALSE(Tasks().TryClaimReward("haul_4"));
    Play("expect saved _money = 150");

    Tasks().StartMissionRun("Cottage");
    Deliver({"vase", "radio"});
    Tasks().CompleteMissionRun();

    // rare_3 counts within one run and falls from 2 to 1, while steal_5 adds up over runs: 4 and 2
    // more stop at its goal of 5.
    EXPECT_EQ(Task("rare_3").CurrentValue, 1);
    EXPECT_EQ(Progress().GetTaskProgress("steal_5")->Value, 5);
    EXPECT_TRUE(Task("noisy").IsCompleted);
    EXPECT_TRUE(Task("haul_4").IsCompleted);
}

TEST_F(EconomyTest, ASlowRunOrAHitLeavesItsTasksUntouched) {
    EnterYard("", R"("Tasks": [{"TaskId": "haul_4", "IsCompleted": true},
                               {"TaskId": "visit_townhouse", "IsCompleted": true}])");
    Hero().Require<PlayerHealth>().TakeDamage(1);
    session.Run(121);
    Deliver({"crown"});
    Tasks().CompleteMissionRun();

    EXPECT_EQ(Task("clean_800").CurrentValue, 0);
    EXPECT_EQ(Task("quick_400").CurrentValue, 0);
    // The crown is counted here, which shows that the zeros above do not come from a run without
    // deliveries.
    EXPECT_EQ(Task("rare_3").CurrentValue, 1);
}

}  // namespace
}  // namespace nightlark
