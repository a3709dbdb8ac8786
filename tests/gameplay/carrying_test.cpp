#include "gameplay/economy/item_display_slot.h"
#include "gameplay/economy/loot_sell_service.h"
#include "gameplay/tools/special_item_inventory.h"
#include "gameplay/van/van_loot_zone.h"
#include "player/body/mobile_fpc_input.h"
#include "player/health/player_health.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CarryingTest : public TheftTest {
protected:
    static PlayerInventory& Pockets() { return Hero().Require<PlayerInventory>(); }
    static PlayerInteraction& Hands() { return Hero().Require<PlayerInteraction>(); }
    static Vec3 Cargo() { return FindInScene<VanLootZone>()->LootRoot().ToWorld({0, 0.1f, 0}); }

    static std::vector<std::string> ItemIds() {
        std::vector<std::string> ids;
        for (const PickableItem* item : FindAllInScene<PickableItem>(Inactive::Include)) {
            ids.push_back(item->ItemStaticData()->Id());
        }
        return ids;
    }

    const std::string storedVase = R"("VanStoredItems": [{"Id": "v", "ItemStaticDataId": "vase"}])";
};

TEST_F(CarryingTest, AnItemsLabelShowsItsWeightPriceAndRarity) {
    EnterYard("");
    EXPECT_EQ(Spawn("bust", {}).InteractionLabel(),
              "Take<sprite name=\"weight\">\n<size=150%><color=#FFD21F>$900</color></size>\n"
              "<size=120%></voffset><i><color=#B84DFF>Epic</color></i></size>");
}

TEST_F(CarryingTest, PocketsNeverSwapAndAHeavyItemLocksThem) {
    EnterYard("");
    PickableItem& vase = Take("vase");
    EXPECT_FALSE(Hands().StartPickUp(Spawn("bust", {5, 0, 0})));
    Play("tap Pocket2");
    const PickableItem& cash = Take("cash");
    Play("tap Pocket2");
    EXPECT_EQ(Pockets().HandItem(), &cash);
    EXPECT_FALSE(vase.Owner().IsActive());

    Play("tap Pocket1");
    Take("television");
    Pockets().SelectSlot(1);
    EXPECT_EQ(Pockets().GetItemInSlot(1), &vase);

    Play("tap Drop\ntap Pocket2");
    EXPECT_EQ(Hands().VisibleItem(), &vase);

    Hero().Require<PlayerHealth>().TakeDamage(1);
    EXPECT_THAT(ItemIds(), ElementsAre("bust", "television"));
}

TEST_F(CarryingTest, ASelectedToolKeepsTheHandsFromTakingAndDropping) {
    EnterYard(
        "",
        R"("_specialItems": [{"Type": 0, "Count": 1}], "Inventory": {"SlotItemIds": ["vase"]})");
    Hero().Require<SpecialItemInventory>().SelectSlot(0);
    EXPECT_FALSE(Hands().StartPickUp(Spawn("cash", {})));

    Play("tap Pocket1\ntap Throw\ntap Drop");
    EXPECT_TRUE(Pockets().HasHandItem());
}

TEST_F(CarryingTest, AnItemThatLeavesBeforeTheClipsTakeMomentIsNotPulledBack) {
    const std::function<void()> departures[] = {
        [] { Hero().Require<MobileFPCInput>().PlayThrow(); },
        [] { Hero().Require<MobileFPCInput>().PlayRelease(); },
        [] { Pockets().SelectSlot(0); },
        [] { FindInScene<ItemDisplaySlot>()->Interact(Hands()); },
        [] { Pockets().ClearInventory(); },
    };
    EnterHub();
    for (const auto& depart : departures) {
        const Ref<PickableItem> item = &Take("vase");
        session.RunFrame();
        depart();
        session.Run(1);

        EXPECT_FALSE(Hands().VisibleItem());
        EXPECT_FALSE(item && item->Owner().IsActive() && item->Owner().IsUnder(Hero()));
    }
}

TEST_F(CarryingTest, AnItemLetGoAgainstAWallStaysOnThePlayersSide) {
    EnterYard("{position: [0, 1.5, 0.45], components: {BoxCollider: {size: [9, 3, 0.2]}}}");
    for (const char* id : {"vase", "laptop", "television", "painting"}) {
        for (const char* button : {"tap Drop", "tap Throw"}) {
            const PickableItem& item = Take(id);
            Play("wait 0.6\n" + std::string(button) + "\nwait 2");
            EXPECT_LT(item.Owner().Position().z, 0.36) << id << ' ' << button;
            Destroy(item.Owner());
        }
    }
}

TEST_F(CarryingTest, AnItemPutIntoTheHubsVanByHandIsThereAfterARestart) {
    EnterHub(storedVase);
    Spawn("cash", Cargo() + WorldRight * 0.5f);
    session.Run(1);
    Service<ISaveLoadService>().SaveProgress();

    RestartInHub();

    EXPECT_THAT(ItemIds(), ElementsAre("cash", "vase"));
    EXPECT_EQ(FindInScene<VanLootZone>()->Items().size(), 2);
}

TEST_F(CarryingTest, AStoredItemKnockedOutOfTheVanComesBackOnceWhereItFell) {
    EnterHub(storedVase);
    FindInScene<PickableItem>()->Owner().SetPosition({-3, 0.1f, -3});
    Service<ISaveLoadService>().SaveProgress();

    RestartInHub();

    EXPECT_THAT(ItemIds(), ElementsAre("vase"));
    EXPECT_NEAR(FindInScene<PickableItem>()->Owner().Position().x, -3, 0.1);
    EXPECT_EQ(FindInScene<PickableItem>()->WorldItemId(), "v");
}

TEST_F(CarryingTest, StoredItemsThatFindNoRoomInTheVanRestBesideIt) {
    constexpr int Count = 30;
    std::string records;
    for (int i = 0; i < Count; ++i) {
        records += fmt::format(R"({}{{"Id": "tv{}", "ItemStaticDataId": "television"}})",
                               i == 0 ? "" : ", ", i);
    }
    SkipTutorial(R"("VanStoredItems": [)" + records + "]");
    Play(fmt::format("await count PickableItem {}", Count));
    std::map<std::string, Vec3> restored;
    for (const PickableItem* item : FindAllInScene<PickableItem>()) {
        restored[item->WorldItemId()] = item->Owner().Position();
    }
    Play("await control Action\nwait 3");

    const auto inVan = static_cast<int>(FindInScene<VanLootZone>()->Items().size());
    EXPECT_GT(inVan, 2);
    EXPECT_LT(inVan, Count);
    for (const PickableItem* item : FindAllInScene<PickableItem>()) {
        EXPECT_NEAR(glm::distance(item->Owner().Position(), restored[item->WorldItemId()]), 0, 0.02)
            << item->WorldItemId() << " was pushed";
    }

    Service<ISaveLoadService>().SaveProgress();
    RestartInHub();
    std::set<std::string> ids;
    for (const auto* saved : {&Progress().VanStoredItems, &Progress().WorldItems}) {
        for (const WorldItemData& record : *saved) {
            EXPECT_TRUE(ids.insert(record.Id).second) << record.Id << " is stored twice";
        }
    }
    EXPECT_EQ(ids.size(), Count);
    EXPECT_EQ(FindAllInScene<PickableItem>().size(), Count);
}

TEST_F(CarryingTest, ASoldItemIsPaidForOnceAndNeverComesBack) {
    EnterHub(storedVase);
    auto& buyer = Service<ILootSellService>();
    PickableItem* vase = FindInScene<PickableItem>();

    EXPECT_EQ(buyer.SellItems({vase, vase, nullptr}), 200);
    EXPECT_EQ(buyer.SellItem(vase), 0);
    Spawn("cash", playtest::ObjectsNamed("Sell spot").at(0)->Position() + WorldUp);
    session.Run(1);
    RestartInHub();

    EXPECT_EQ(Progress().Money(), 460);
    EXPECT_THAT(ItemIds(), IsEmpty());
}

TEST_F(CarryingTest, AShelfKeepsItsItemFromFullHands) {
    EnterHub();
    Play("use Shelf1\nexpect text \"Take the object in your hand\"");
    Take("crown");
    Play("act");
    Take("vase");
    Play("act\nexpect text \"Сначала освободите руки\"");

    RestartInHub();

    EXPECT_THAT(ItemIds(), ElementsAre("crown"));
    EXPECT_TRUE(FindInScene<PickableItem>()->IsPlacedInDisplaySlot());
}

TEST_F(CarryingTest, ACheckpointSavesOnce) {
    EnterYard(R"({name: Checkpoint, position: [0, 1, 3], layer: PlayerTrigger,
                  components: {BoxCollider: {size: 1, isTrigger: true}, SaveTrigger: {}}})");
    Take("vase");
    Play("hold W 1.5\ntap Drop\nhold S 1.5\nexpect saved Inventory.HandItemId = vase");
}

}  // namespace
}  // namespace nightlark
