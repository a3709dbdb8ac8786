/*
 * Feeds the in-game displays with values and checks what a player would see, both during their
 * animations and after them. The views get their data in different ways: direct calls, a timer
 * service, a progress record and a service from the locator. Many checks interrupt one change with
 * another, because the later value has to win without traces of the earlier one.
 */
#include "core/progress/player_progress.h"
#include "core/services/service_locator.h"
#include "security/guards/guard_sleep_timer_service.h"
#include "support/ui_test.h"
#include "ui/hud/guard_wake_up_timer_view.h"
#include "ui/hud/hp_bar.h"
#include "ui/hud/money_view.h"
#include "ui/tutorial/objective_text_service.h"

namespace nightlark {
namespace {

using HudViewTest = UiTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HudViewTest, TheHealthBarRoundsUpAndARefillCutsALossShort) {
    Object& root = Build(R"(
components: {HpBar: {hpParts: [A, B, C]}}
children:
  - {name: A, components: {UiRect: {size: 10}}}
  - {name: B, components: {UiRect: {size: 10}}}
  - {name: C, components: {UiRect: {size: 10}}}
)");
    auto& bar = root.Require<HpBar>();
    // Counts the parts still present under the bar; the 1 taken off is the root itself.
    const auto shown = [&] { return root.Subtree().size() - 1; };

    // 34 of 100 over three parts is 1.02, which rounds up to 2. The lost part stays for its
    // animation, over 0.5 s but no more than 0.6 s.
    bar.SetValue(34, 100);
    Run(0.5s);
    EXPECT_EQ(shown(), 3U);
    Run(0.1s);
    EXPECT_EQ(shown(), 2U);

    bar.SetValue(-1, 3);
    Run(0.25s);
    // Refills while the parts are still leaving. They must return to full size and to their own
    // places, not stay where the loss animation had brought them.
    bar.SetValue(3, 3);
    Run(1s);
    EXPECT_EQ(shown(), 3U);
    EXPECT_EQ(root.FindChild("A")->LocalScale().x, 1);
    EXPECT_THAT(root.FindChild("A")->Require<UiRect>().AnchoredPosition(), IsNear(0, 0));

    // A maximum of 0 cannot be divided by; the bar shows no parts.
    bar.SetValue(1, 0);
    Run(1s);
    EXPECT_EQ(shown(), 0U);
}

TEST_F(HudViewTest, TheWakeUpTimerShowsWholeSecondsWhileAGuardSleeps) {
    GuardSleepTimerService timers;
    BuildCanvas("  - components: {Text: {text: unset}, GuardWakeUpTimerView: {timerText: .}}")
        .FindInChildren<GuardWakeUpTimerView>()
        ->Construct(timers);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    // Seconds round up before they are split into minutes: 59.5 becomes 60 and reads "01:00". The
    // same key is used each time, so a new start replaces the last one, and a single stop clears
    // the text.
    for (const auto& [seconds, text] :
         {std::pair{29.2f, "00:30"}, {59.5f, "01:00"}, {125, "02:05"}}) {
        timers.StartTimer(this, seconds);
        EXPECT_THAT(VisibleTexts(), ElementsAre(text));
    }
    timers.StopTimer(this);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(HudViewTest, TheMoneyFollowsOnlyTheRecordLoadedLast) {
    PlayerProgress old;
    PlayerProgress current;
    auto& view = *BuildCanvas("  - components: {Text: {}, MoneyView: {moneyText: .}}")
                      .FindInChildren<MoneyView>();
    view.LoadProgress(old);
    view.LoadProgress(current);
    current.AddMoney(1250);
    // Changes the old record last. A view still listening to it would now show 7 instead of 1250.
    old.AddMoney(7);
    EXPECT_THAT(VisibleTexts(), ElementsAre("1250"));
}

TEST_F(HudViewTest, TheBannerWipesToTheLatestTextAndComesBackAfterHiding) {
    auto& objective = ServiceLocator::Container().RegisterSingle<IObjectiveTextService>(
        std::make_unique<ObjectiveTextService>());
    // Shown before the canvas exists, so the text is already set when the banner is built.
    objective.Show("First");
    const Object& badge = *Build("template: UI/ObjectiveCanvas").FindChild("Banner/Badge");
    const Vec2 rest = ScreenRectOf(badge).min;
    Run(0.1s);
    // Replaces the text 0.1 s into the banner's life. In the middle of the wipe neither text is
    // visible, and afterwards only the newer one is.
    objective.Show("Second");
    Run(0.1s);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    Run(0.8s);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Second"));
    EXPECT_THAT(ScreenRectOf(badge).min, IsNear(rest.x, rest.y));

    objective.Hide();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    objective.Show("Third");
    Run(0.5s);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Third"));
}

}  // namespace
}  // namespace nightlark
