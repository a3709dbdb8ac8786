/*
 * Checks the game's own full-screen ad: how it stops time and sound, whom it promotes and which
 * store page it opens. Show asks the provider for the ad and counts in closings how often the
 * callback runs, while CloseAdAfter lets time pass and reports whether the ad could be closed.
 * Tests that need particular entries provide another "LocalAd" template before the first Show.
 */
#include "vestory_master/ads/local_ad.h"

#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "support/ads_test.h"
#include "ui/offers/reward_offer_window.h"
#include "vestory_master/ads/ads.h"

namespace nightlark::vestory {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LocalAdTest : public AdsTest {
protected:
    LocalAdTest() { StartPackage(); }

    void Show() {
        Ads::Provider().ShowLocalAd([this] { ++closings; }, "break");
    }

    /// Replaces the overlay by one with these entries, which may show the objects A, B and C.
    static void Promote(const std::string& entries) {
        // The entries are pasted into the YAML list, so an empty string gives an empty list. A, B
        // and C start inactive, so one that is active was switched on by the overlay.
        Content::Current().Provide("LocalAd", R"(
            kind: Template
            children:
              - {name: Close}
              - {name: Timer, components: {Text: {}}}
              - {name: A, active: false}
              - {name: B, active: false}
              - {name: C, active: false}
            components:
              LocalAd: {closeAdButton: Close, timerText: Timer, ads: [)" +
                                                  entries + "]}");
    }

    int closings = 0;
};

TEST_F(LocalAdTest, StopsTheGameForItsCountdownAndThenGivesBackWhatItFound) {
    Time::SetScale(0.5f);
    Audio::Current().SetVolume(0.3f);
    Show();
    // A second request while the ad is open opens no other, but its callback is kept: one closing
    // brings closings to 2.
    Show();
    Run(0.5s);
    EXPECT_THAT(VisibleTexts(), Contains("5"));
    // Neither value goes below zero, so a sum of 0 means that both are 0.
    EXPECT_EQ(Time::Scale() + Audio::Current().Volume(), 0);
    // This ends 5.8 seconds after the show, with the count at 0 but the ad not yet closable; 0.3
    // seconds later, at 6.1, it is. The count runs although the time scale is 0.
    EXPECT_FALSE(CloseAdAfter(5.3s));
    EXPECT_THAT(VisibleTexts(), Contains("0"));

    EXPECT_TRUE(CloseAdAfter(0.3s));
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Audio::Current().Volume(), 0.3f);
    EXPECT_FALSE(Audio::Current().IsPaused());
    EXPECT_THAT(TakeEvents(), Contains(R"(local_show {"break":""})"));
}

TEST_F(LocalAdTest, TimeRunsOnceNeitherItNorTheOfferWindowIsOpen) {
    const std::pair<std::function<void(RewardOfferWindow&)>, float> cases[] = {
        {[](RewardOfferWindow& window) { window.Close(); }, 1},
        {[](RewardOfferWindow& window) { Destroy(window.Owner()); }, 1},
        {[](RewardOfferWindow& /*window*/) {}, 0},
    };
    for (const auto& [meanwhile, scaleAfterwards] : cases) {
        auto& window = Build("template: UI/RewardOfferWindow").Require<RewardOfferWindow>();
        window.Open();
        Show();
        meanwhile(window);
        RunFrames();
        // The window has gone in the first two cases, but the ad alone must still hold time.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(CloseAdAfter(7s));
        EXPECT_EQ(Time::Scale(), scaleAfterwards);
    }
}

TEST_F(LocalAdTest, TakesTheOtherGamesInTurnAndLinksToTheirStorePages) {
    Promote(R"({horizontalObj: A, verticalObj: B, applicationIdentifier: "a.b&c=d é"},
               {horizontalObj: B, verticalObj: B, marketGameId: com.vestory.nightlark},
               {horizontalObj: C, verticalObj: B})");
    std::string shown;
    for (int show = 0; show < 3; ++show) {
        Show();
        LocalAd& overlay = *FindInScene<LocalAd>();
        for (const char* name : {"A", "B", "C"}) {
            shown += overlay.Owner().FindChild(name)->IsActive() ? name : "";
        }
        overlay.GoToUrl();
        overlay.Hide();
    }
    // The second entry is passed over, so the turn goes A, C and back to A. Every entry has B as
    // its vertical object, so a B here would also reveal the wrong orientation.
    EXPECT_EQ(shown, "ACA");
    // Reserved characters are escaped and é becomes its two UTF-8 bytes. There are two links for
    // three shows because C has no identifier.
    const auto link = testing::EndsWith("?id=a.b%26c%3Dd%20%C3%A9");
    EXPECT_THAT(device.openedLinks, ElementsAre(link, link));
}

TEST_F(LocalAdTest, ATapOnTheShownGameOpensItsStorePageIfItHasOne) {
    // The shipped overlay, with a store identifier for its first game only.
    Content::Current().Provide(
        "Shipped", *ReadFile(Application::Current().Settings().contentFolder + "/LocalAd.yaml"));
    // Builds on the file's content under its other name, since "LocalAd" itself is being replaced,
    // and changes only the entries.
    Content::Current().Provide("LocalAd", R"(
        kind: Template
        template: Shipped
        components:
          LocalAd:
            ads:
              - {horizontalObj: Ferry, verticalObj: FerryTall, applicationIdentifier: com.vestory.ferry}
              - {horizontalObj: Comet, verticalObj: CometTall})");
    for (const char* shown : {"Ferry", "Comet"}) {
        Show();
        RunFrames();
        const Object* game = Control(shown);
        ASSERT_TRUE(game) << shown;
        Tap(*game);
        // Tapping the game does not close the ad, whether or not a page opened.
        EXPECT_TRUE(CloseAdAfter(7s));
    }
    EXPECT_THAT(device.openedLinks, ElementsAre(testing::EndsWith("?id=com.vestory.ferry")));
}

TEST_F(LocalAdTest, WithNothingToPromoteItClosesAtOnce) {
    Promote("");
    Show();
    EXPECT_EQ(TakeErrors().size(), 1);
    // The callback runs even though no ad appeared, so a caller waiting for it goes on, and time
    // is not left stopped.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace nightlark::vestory
