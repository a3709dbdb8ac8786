/*
 * Shows the hub's cards, rows and money displays from their shipped templates and feeds them data
 * by hand, without the game's own services behind them. Taps go through the real canvas, and
 * results are read from visible texts, active children and counters in callbacks. Several tests
 * keep one view and refresh it through successive states, so their steps depend on the order in
 * which they run.
 */
#include "core/flow/level_controller.h"
#include "core/static_data/level_static_data.h"
#include "core/static_data/shop_item_static_data.h"
#include "gameplay/tasks/task_service.h"
#include "support/ui_test.h"
#include "ui/hub/level_button.h"
#include "ui/hub/money_bar_view.h"
#include "ui/hub/money_fly_animation.h"
#include "ui/hub/shop_item_view.h"
#include "ui/hub/task_item_view.h"

namespace nightlark {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Stands in for the level controller that a card reports to. It only counts selections, so a tap
// that gets through can be told from one that is ignored.
class CardListener final : public Component, public ILevelController {
public:
    int selections = 0;

    void Construct(ILevelSelectionHandler& /*handler*/, IMissionCompleteService& /*missions*/,
                   ITutorialService& /*tutorial*/, IAdsService& /*ads*/) override {}
    void SelectLevel(LevelButton& /*button*/, const LevelStaticData& /*level*/) override {
        ++selections;
    }
};

class HubScreenTest : public UiTest {
protected:
    template <class View>
    View& Show(const std::string& path) {
        // The template becomes the only child of a new canvas, and the first `View` found below it
        // is returned. The template must contain one, since the result of the search is
        // dereferenced unchecked.
        return *BuildCanvas("  - template: " + path).FindInChildren<View>();
    }
};

TEST_F(HubScreenTest, ACardShowsItsLevelAndIgnoresTapsWhileItIsLocked) {
    auto& map = CreateObject("Map").Add<CardListener>();
    LevelStaticData level;
    level.LootValue = "$2000";
    level.LockCause = "Too hot";
    level.Difficulty = Difficulty::Hard;
    // Two default spawners are enough for the card to say "Guards: 2".
    level.EnemySpawners.resize(2);

    // The order matters: the unlocked card raises the count to 1, and the locked one must leave it
    // there. That is why both passes expect the same number.
    for (const bool isLocked : {false, true}) {
        level.IsLock = isLocked;
        auto& card = Show<LevelButton>("UI/LevelButton");
        card.Construct(level, map);
        Tap(card.Owner());
        EXPECT_EQ(map.selections, 1);
        EXPECT_THAT(VisibleTexts(),
                    IsSupersetOf({"Difficulty: Hard", "Guards: 2", "Loot Value: $2000"}));
        // Expected no times in the first pass and once in the second.
        EXPECT_THAT(VisibleTexts(), Contains("Too hot").Times(isLocked ? 1 : 0));
        EXPECT_FALSE(card.Require<TutorialStepHighlightTarget>().IsAvailable());
    }
}

TEST_F(HubScreenTest, AShopRowColoursItsRarityAndCannotBuyBeyondItsStorage) {
    auto& row = Show<ShopItemView>("UI/ShopItemView");
    row.Construct(
        Content::Current().Load<ShopItemStaticData>("StaticData/ShopItems/3-LegendaryLockpick"));
    EXPECT_EQ(row.Owner().FindChild("Rarity")->Require<Text>().Value(),
              "Rarity: <color=#FFBF0D>Legendary</color>");

    int purchases = 0;
    row.BuyClicked.SubscribeForever([&](const std::string& /*id*/) { ++purchases; });
    // As with the cards, the allowed purchase comes first and the refused one must not change the
    // count.
    for (const bool canBuy : {true, false}) {
        row.Refresh(3, canBuy);
        Tap(*row.Owner().FindChild("Buy"));
        EXPECT_EQ(purchases, 1);
    }
}

TEST_F(HubScreenTest, ATaskRowShowsWhatFitsItsState) {
    auto& row = Show<TaskItemView>("UI/TaskItemView");
    // Draws the row's state as four marks in the order of the list, '#' for active and '.' for
    // not. "#..#" means that Locked and Claim are active while the progress and the check are
    // hidden.
    const auto shownParts = [&] {
        std::string parts;
        for (const char* part : {"Locked", "Body/Progress", "Done/Check", "Claim"}) {
            parts += row.Owner().FindChild(part)->IsActive() ? '#' : '.';
        }
        return parts;
    };
    const auto& fill = row.Owner().FindChild("Body/Progress/Bar/Fill")->Require<Image>();
    TaskViewData task{.Id = "task", .CurrentValue = 2, .ShowProgressBar = true};
    row.Construct(task);
    EXPECT_EQ(shownParts(), "#..#");

    task.IsUnlocked = true;
    row.Refresh(task);
    EXPECT_EQ(shownParts(), ".#.#");
    // The target is still unset here, so the view has to avoid dividing 2 by 0 and show an empty
    // bar. With a target of 8 the fill is 2 / 8 = 0.25.
    EXPECT_EQ(fill.FillAmount(), 0) << "a target of 0";
    task.TargetValue = 8;
    row.Refresh(task);
    EXPECT_EQ(fill.FillAmount(), 0.25f);
    EXPECT_THAT(VisibleTexts(), Contains("2/8"));

    // Once the reward is claimed, the progress and the claim button both go and only the check
    // remains.
    task.IsCompleted = task.RewardClaimed = true;
    row.Refresh(task);
    EXPECT_EQ(shownParts(), "..#.");
}

TEST_F(HubScreenTest, TheCoinPaysOnArrivalAndNotWhenItsFlightIsCutShort) {
    Object& window = Build("template: UI/HubShopTasksWindow");
    auto& flight = *window.FindInChildren<MoneyFlyAnimation>();
    const auto* start = window.FindChild("Panel/Shop")->Find<UiRect>();
    int payments = 0;
    // The flight has to finish even when game time is stopped.
    Time::SetScale(0);

    flight.Play(start, [&] { ++payments; });
    // At 1.05 s the coin is already over the money icon but has not paid; the payment comes within
    // the next 0.1 s.
    Run(1.05s);
    const Vec2 bar = ScreenRectOf(*window.FindChild("Panel/Money/Icon")).Center();
    EXPECT_THAT(ScreenRectOf(*flight.Owner().FindChild("FlyingMoney")).Center(),
                IsNear(bar.x, bar.y));
    EXPECT_EQ(payments, 0);
    Run(0.1s);
    EXPECT_EQ(payments, 1);

    flight.Play(start, [&] { ++payments; });
    // Killing the tweens midway must drop the callback and also remove the flying coin, which the
    // empty child list shows.
    KillTweens(flight);
    Run(2s);
    EXPECT_EQ(payments, 1);
    EXPECT_TRUE(flight.Owner().Children().empty());

    // With no starting place there is nothing to fly from, so the callback runs at once, before
    // another frame.
    flight.Play(nullptr, [&] { ++payments; });
    EXPECT_EQ(payments, 2);
}

TEST_F(HubScreenTest, TheMoneyBarEndsAsItWasWhenOnePulseInterruptsAnother) {
    auto& bar = *Build("template: UI/HubShopTasksWindow").FindInChildren<MoneyBarView>();
    const auto& text = *bar.FindInChildren<Text>();
    const Color usual = text.Color();
    bar.PlayNotEnoughMoney();
    Run(0.1s);
    EXPECT_LT(text.Color().g, 0.2f);
    // The second pulse starts while the text still has the warning colour. If it took that colour
    // as the one to return to, the text would never get its usual colour back.
    bar.PlayNotEnoughMoney();
    Run(0.5s);
    EXPECT_EQ(text.Color(), usual);
    EXPECT_EQ(bar.Owner().LocalScale().x, 1);
}

}  // namespace
}  // namespace nightlark
