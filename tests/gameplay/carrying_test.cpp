/*
 * Plays the game's real scenes to check what happens to items as they are picked up, pocketed,
 * dropped, stored in the van, displayed and sold. Tests enter the yard or the hub, some with a
 * piece of save data, and act through scripted input or direct calls on the hero's components.
 * Many then save and restart, and compare the items found in the scene with what should have come
 * back. An item must neither vanish nor appear twice.
 */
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
    // A point just above the origin of the van's loot space, in world coordinates.
    static Vec3 Cargo() { return FindInScene<VanLootZone>()->LootRoot().ToWorld({0, 0.1f, 0}); }

    // Looks for the Id of one stored record, such as "v", not for the kind of item, such as
    // "vase".
    static const PickableItem& StoredItem(std::string_view worldItemId) {
        const std::vector<PickableItem*> items = FindAllInScene<PickableItem>();
        const auto item = std::ranges::find(items, worldItemId, &PickableItem::WorldItemId);
        EXPECT_NE(item, items.end()) << worldItemId;
        return **item;
    }

    // World height of the highest collider corner. The search starts from lowest(), the most
    // negative float, as min() is a tiny positive number and would hide corners below zero.
    static float Top(const PickableItem& item) {
        float top = std::numeric_limits<float>::lowest();
        for (const Vec3& corner : item.Owner().Require<Collider>().WorldTriangles()) {
            top = std::max(top, corner.y);
        }
        return top;
    }

    // Lists the kinds of all items, with inactive ones included so that a pocketed item counts
    // too.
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
    // Puts the vase from the hand into the second pocket, slot 1, which frees the hand for the
    // cash.
    Play("tap Pocket2");
    const PickableItem& cash = Take("cash");
    // The pocket is taken now, so the cash stays in the hand and the vase stays put away instead
    // of the two changing places.
    Play("tap Pocket2");
    EXPECT_EQ(Pockets().HandItem(), &cash);
    EXPECT_FALSE(vase.Owner().IsActive());

    Play("tap Pocket1");
    Take("television");
    // The cash went into slot 0 and the heavy television fills the hands, so the vase must not
    // come out.
    Pockets().SelectSlot(1);
    EXPECT_EQ(Pockets().GetItemInSlot(1), &vase);

    Play("tap Drop\ntap Pocket2");
    EXPECT_EQ(Hands().VisibleItem(), &vase);

    // A single point of damage costs the hero the vase in his hand and the cash in his pocket. The
    // bust and the television, which lie in the yard, remain.
    Hero().Require<PlayerHealth>().TakeDamage(1);
    EXPECT_THAT(ItemIds(), ElementsAre("bust", "television"));
}

TEST_F(CarryingTest, ASelectedToolKeepsTheHandsFromTakingAndDropping) {
    EnterYard(
        "",
        R"("_specialItems": [{"Type": 0, "Count": 1}], "Inventory": {"SlotItemIds": ["vase"]})");
    Hero().Require<SpecialItemInventory>().SelectSlot(0);
    // The hand is empty, as the vase is still in its pocket; it is the selected tool that makes
    // this fail.
    EXPECT_FALSE(Hands().StartPickUp(Spawn("cash", {})));

    Play("tap Pocket1\ntap Throw\ntap Drop");
    EXPECT_TRUE(Pockets().HasHandItem());
}

TEST_F(CarryingTest, AnItemThatLeavesBeforeTheClipsTakeMomentIsNotPulledBack) {
    // Five ways for an item to leave the hand: thrown, released, pocketed, put on display and
    // cleared away.
    const std::function<void()> departures[] = {
        [] { Hero().Require<MobileFPCInput>().PlayThrow(); },
        [] { Hero().Require<MobileFPCInput>().PlayRelease(); },
        [] { Pockets().SelectSlot(0); },
        [] { FindInScene<ItemDisplaySlot>()->Interact(Hands()); },
        [] { Pockets().ClearInventory(); },
    };
    EnterHub();
    for (const auto& depart : departures) {
        // A Ref rather than a plain reference, since the item may no longer exist when it is
        // checked below.
        const Ref<PickableItem> item = &Take("vase");
        // One frame begins the pick-up but stops short of the clip's take moment; the second run
        // after the departure lets that moment pass.
        session.RunFrame();
        depart();
        session.Run(1);

        EXPECT_FALSE(Hands().VisibleItem());
        EXPECT_FALSE(item && item->Owner().IsActive() && item->Owner().IsUnder(Hero()));
    }
}

TEST_F(CarryingTest, AnItemLetGoAgainstAWallStaysOnThePlayersSide) {
    // The wall is 0.2 thick around z = 0.45, so its near side is at 0.35. The limit of 0.36 below
    // leaves a centimetre of slack.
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
    // Half a metre to the side, so that the cash does not land on the stored vase.
    Spawn("cash", Cargo() + WorldRight * 0.5f);
    session.Run(1);
    Service<ISaveLoadService>().SaveProgress();

    RestartInHub();

    EXPECT_THAT(ItemIds(), ElementsAre("cash", "vase"));
    EXPECT_EQ(FindInScene<VanLootZone>()->Items().size(), 2);
}

TEST_F(CarryingTest, AStoredItemKnockedOutOfTheVanComesBackOnceWhereItFell) {
    EnterHub(storedVase);
    // Moves the vase out without the hero's hands, so saving has to notice by itself that it left
    // the van. If its van record stayed beside a new one, two vases would come back.
    FindInScene<PickableItem>()->Owner().SetPosition({-3, 0.1f, -3});
    Service<ISaveLoadService>().SaveProgress();

    RestartInHub();

    EXPECT_THAT(ItemIds(), ElementsAre("vase"));
    EXPECT_NEAR(FindInScene<PickableItem>()->Owner().Position().x, -3, 0.1);
    EXPECT_EQ(FindInScene<PickableItem>()->WorldItemId(), "v");
}

TEST_F(CarryingTest, AStoredItemComesBackWhereItLayUnlessItLiesInAnother) {
    EnterHub();
    // Measures how far a television reaches above its own origin, then removes it so that it does
    // not count among the items awaited below.
    const PickableItem& probe = Spawn("television", {});
    const float height = Top(probe) - probe.Owner().Position().y;
    Destroy(probe.Owner());

    // A vase 5 mm deep in the television's top counts as resting on it and stays. One 10 cm deep
    // overlaps it and has to come back elsewhere.
    const struct {
        const char* name;
        Vec3 vase;  // in the van's frame; the television stands at its origin
        bool vaseStays;
    } cases[] = {
        {"resting on the television", {0, height - 0.005f, 0}, true},
        {"sunk into the television", {0, height - 0.1f, 0}, false},
        {"beside it, half out of the open back", {0.5f, 0, -1.5f}, true},
    };
    for (const auto& one : cases) {
        // The doubled braces are fmt's way of writing single ones. The television's record has no
        // position, which puts it at the van's origin.
        SkipTutorial(fmt::format(R"("VanStoredItems": [
            {{"Id": "tv", "ItemStaticDataId": "television"}},
            {{"Id": "v", "ItemStaticDataId": "vase", "Position": {{"X": {}, "Y": {}, "Z": {}}}}}])",
                                 one.vase.x, one.vase.y, one.vase.z));
        Play("await count PickableItem 2");
        const VanLootZone& van = *FindInScene<VanLootZone>();
        const PickableItem& tv = StoredItem("tv");
        const PickableItem& vase = StoredItem("v");
        EXPECT_NEAR(glm::distance(tv.Owner().Position(), van.LootRoot().Position()), 0, 0.001)
            << one.name;
        const float moved =
            glm::distance(vase.Owner().Position(), van.LootRoot().ToWorld(one.vase));
        if (one.vaseStays) {
            EXPECT_NEAR(moved, 0, 0.001) << one.name;
        } else {
            EXPECT_GT(moved, 0.05) << one.name;
        }

        // Taken before the wait, so that a vase restored in mid-air is caught when it falls.
        const float vaseHeight = vase.Owner().Position().y;
        Play("wait 3");
        EXPECT_NEAR(glm::distance(tv.Owner().Position(), van.LootRoot().Position()), 0, 0.01)
            << one.name << ": the television was pushed";
        EXPECT_NEAR(vase.Owner().Position().y, vaseHeight, 0.02) << one.name << ": the vase fell";
        EXPECT_EQ(van.Items().size(), 2) << one.name;
    }
}

TEST_F(CarryingTest, ThirtyStoredTelevisionsComeBackInTheVanAndAreSoldTogether) {
    constexpr int Count = 30;
    std::string records;
    // Turned each its own way, as hauls dropped in by hand are.
    for (int i = 0; i < Count; ++i) {
        // None of the records has a position, so all thirty claim the same spot and must be spread
        // out on loading. The turns run from 0 to 29 * 7.3 = 211.7 degrees.
        records += fmt::format(
            R"({}{{"Id": "tv{}", "ItemStaticDataId": "television", "Rotation": {{"Y": {}}}}})",
            i == 0 ? "" : ", ", i, i * 7.3f);
    }
    // Notes where each item is as soon as all have been restored, then waits to see that none of
    // them leaves the van.
    const auto load = [&] {
        Play(fmt::format("await count PickableItem {}", Count));
        std::map<std::string, Vec3> restored;
        for (const PickableItem* item : FindAllInScene<PickableItem>()) {
            restored[item->WorldItemId()] = item->Owner().Position();
        }
        Play("await control Action\nwait 3");
        EXPECT_EQ(FindInScene<VanLootZone>()->Items().size(), Count);
        return restored;
    };
    SkipTutorial(R"("VanStoredItems": [)" + records + "]");
    const std::map<std::string, Vec3> first = load();

    Service<ISaveLoadService>().SaveProgress();
    EXPECT_EQ(Progress().VanStoredItems.size(), Count);
    // An item that had slipped out of the van would be saved here instead.
    EXPECT_THAT(Progress().WorldItems, IsEmpty());
    Play("restart");
    for (const auto& [id, position] : load()) {
        // Compared with the first load, to a millimetre: saving and loading again must not shift
        // the haul.
        EXPECT_NEAR(glm::distance(position, first.at(id)), 0, 0.001)
            << id << " came back elsewhere";
    }

    // All thirty go in one sale, at 11400 / 30 = 380 each.
    Play(R"(use "Sell stand"
            expect event loot_sold with item_count 30 with total_value 11400
            expect saved VanStoredItems.count = 0
            expect count PickableItem 0)");
}

TEST_F(CarryingTest, ASoldItemIsPaidForOnceAndNeverComesBack) {
    EnterHub(storedVase);
    auto& buyer = Service<ILootSellService>();
    PickableItem* vase = FindInScene<PickableItem>();

    // The vase is listed twice and paid for once, and the null entry is passed over.
    EXPECT_EQ(buyer.SellItems({vase, vase, nullptr}), 200);
    EXPECT_EQ(buyer.SellItem(vase), 0);
    // This item is sold by lying on the spot, with no call to the service.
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
    // The message asks the hero to free his hands first, and the crown stays on the shelf.
    Play("act\nexpect text \"Сначала освободите руки\"");

    RestartInHub();

    EXPECT_THAT(ItemIds(), ElementsAre("crown"));
    EXPECT_TRUE(FindInScene<PickableItem>()->IsPlacedInDisplaySlot());
}

TEST_F(CarryingTest, ACheckpointSavesOnce) {
    EnterYard(R"({name: Checkpoint, position: [0, 1, 3], layer: PlayerTrigger,
                  components: {BoxCollider: {size: 1, isTrigger: true}, SaveTrigger: {}}})");
    Take("vase");
    // The hero passes the checkpoint with the vase, drops it beyond and walks back through. A
    // second save would have recorded an empty hand.
    Play("hold W 1.5\ntap Drop\nhold S 1.5\nexpect saved Inventory.HandItemId = vase");
}

}  // namespace
}  // namespace nightlark
