/*
 * Builds both offer windows from their templates and works them as a player would, through visible
 * texts, taps and the game's time scale. The revive test gathers the window's signals in one
 * string, so a single comparison at its end checks their order and also that a blocked tap sent
 * nothing. The reward test follows the global time scale through closing and destruction.
 */
#include "support/ui_test.h"
#include "ui/offers/revive_offer_window.h"
#include "ui/offers/reward_offer_window.h"

namespace nightlark {
namespace {

using OfferWindowTest = UiTest;
using testing::IsSupersetOf;

TEST_F(OfferWindowTest, TheReviveOfferShowsTheLossAndHearsOnlyUsableButtons) {
    Object& root = Build("template: UI/ReviveOfferWindow");
    auto& window = root.Require<ReviveOfferWindow>();
    std::string heard;
    window.ReviveClicked.SubscribeForever([&] { heard += "revive "; });
    window.DeclineClicked.SubscribeForever([&] { heard += "decline "; });
    window.SetLootInfo(2, 7, 450);
    window.Open();
    Run(0.5s);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Stolen items: 2/7", "You will lose: $450"}));

    Tap(*root.FindChild("Panel/Buttons/Revive"));
    window.SetButtonsInteractable(false);
    // This tap comes while the buttons are not interactable, so it must add nothing. The one
    // "decline " in the final string belongs to the last tap.
    Tap(*root.FindChild("Panel/Buttons/Decline"));
    window.SetButtonsInteractable(true);
    window.SetReviveAvailable(false);
    RunFrames();
    ASSERT_EQ(VisibleControls().size(), 1U);
    Tap(*VisibleControls().front());
    EXPECT_EQ(heard, "revive decline ");
}

TEST_F(OfferWindowTest, TheRewardOfferPausesTheGameUntilItIsClosedOrDestroyed) {
    auto& window = Build("template: UI/RewardOfferWindow").Require<RewardOfferWindow>();
    window.SetContent("Title", "Description", "Reward", {});
    window.Open();
    Run(0.5s);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Title", "Description", "Reward"}));
    window.Close();
    EXPECT_EQ(Time::Scale(), 1);

    // Opened again because the close above has already brought the scale back to 1, which would
    // hide whether destruction restores it too.
    window.Open();
    Destroy(window.Owner());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace nightlark
