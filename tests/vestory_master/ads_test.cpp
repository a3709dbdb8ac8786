/*
 * Plays ads against a fake mediation SDK on a simulated device and checks what the game is told. A
 * test sets whether ads fill, starts the package with YAML keys, moves time on with Run, and then
 * reads three records: the results in answers, the events drained by TakeEvents, and the log.
 * Settings and stored state count from the start, so they must be in place before StartWithFill,
 * and Restart separates what is saved from what is merely in memory. Two tests drive an
 * InterstitialUnit directly, without the package.
 */
#include "vestory_master/ads/ads.h"

#include "engine/canvas/toggle.h"
#include "support/ads_test.h"
#include "vestory_master/mediation/ad_units.h"

namespace nightlark::vestory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class AdsFacadeTest : public AdsTest {
protected:
    void StartWithFill(const std::string& adsKeys = "showBannerOnStart: false") {
        // Fill has to be there before the package starts, or its first loads fail and ads arrive
        // only with a later retry.
        Mediation().hasFill = true;
        StartPackage(adsKeys);
    }

    AdResultCallback Answer() {
        // Callbacks of different shows append to the same list, so a test also checks the order in
        // which they are answered.
        return [this](bool result) { answers.push_back(result); };
    }

    void LeaveFor(std::chrono::duration<double> time) {
        device.Post(PauseChange{true});
        Run(time);
        device.Post(PauseChange{false});
        // The frames after the return give an app-open ad the chance to appear before the test
        // looks for it.
        RunFrames(3);
    }

    std::vector<bool> answers;
};

// The first wait ends between 89 and 91 seconds after the start: the request at 89 is refused, the
// one at 91 is shown.
TEST_F(AdsFacadeTest, TheCooldownIsLongerBeforeTheVeryFirstInterstitial) {
    StartWithFill();
    Run(89s);
    Ads::ShowInterstitial(Answer(), "");
    Run(2s);
    Ads::ShowInterstitial(Answer(), "");
    EXPECT_TRUE(CloseAdAfter(4s));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(TakeEvents(), Contains(R"(inter_show {"placeholder":""})"));
    // The four seconds for which the ad was open do not come off the new cooldown.
    EXPECT_NEAR(Ads::GetInterstitialCooldownRemainder(), 60, 0.1f);

    Restart();
    StartWithFill();
    // That a first interstitial has been shown survives the restart, so the new session begins
    // with the short cooldown at once.
    EXPECT_EQ(Ads::GetInterstitialCooldownRemainder(), 60);
}

TEST_F(AdsFacadeTest, AnInterstitialStandsInForARewardedAdThatHasNotLoaded) {
    StartWithFill("interCooldownAfterReward: 20");
    Run(0.5s);
    Ads::ShowRewarded(Answer(), "gift");
    // More than 80 seconds of cooldown are left, yet the fallback below shows its interstitial: it
    // does not wait for the cooldown. Afterwards the remainder is the 20 of
    // interCooldownAfterReward, as if a rewarded ad had been seen.
    EXPECT_GT(Ads::GetInterstitialCooldownRemainder(), 80);
    Ads::ShowRewardedWithFallback(Answer(), "gift");
    EXPECT_TRUE(CloseAdAfter(4s));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(TakeEvents(), Contains(R"(inter_show {"gift":""})"));
    EXPECT_NEAR(Ads::GetInterstitialCooldownRemainder(), 20, 0.1f);
}

TEST_F(AdsFacadeTest, SkipModeAndNoAdsReasonsSucceedWithoutAnAd) {
    StartPackage();
    Ads::AddNoAdsReasons(2);
    Ads::ShowInterstitialWithoutCooldown(Answer(), "");
    Ads::ShowRewarded(Answer(), "");
    Ads::RemoveNoAdsReasons(2);
    Ads::ShowInterstitialWithoutCooldown(Answer(), "");
    Ads::SetSkipMode(true);
    Ads::ShowRewarded(Answer(), "");
    // In order: a no-ads reason lets the interstitial succeed but not the rewarded ad; with the
    // reason removed the interstitial fails, as none has loaded; skip mode lets even the rewarded
    // ad succeed.
    EXPECT_THAT(answers, ElementsAre(true, false, false, true));
}

TEST_F(AdsFacadeTest, TypesLoadInOrderAndAFailedLoadIsRetried) {
    StartPackage("");
    Run(2s);
    Mediation().hasFill = true;
    // Drops the events of the start, so that the list below holds loads alone. The retry falls
    // between 5 and 11 seconds after the start.
    TakeEvents();
    Run(3s);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Run(6s);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(ad_loaded {"inter":""})", R"(ad_loaded {"reward":""})",
                                          R"(ad_loaded {"appopen":""})"));
}

TEST_F(AdsFacadeTest, AStoredAgeRestrictionPicksTheIdsFromTheFirstLoadOn) {
    StartWithFill();
    Ads::SetAgeRestriction(true);
    Restart();
    StartWithFill();
    Run(5s);
    EXPECT_TRUE(Mediation().IsReady(sdk::AdFormat::Interstitial, "mild"));
    EXPECT_FALSE(Mediation().IsReady(sdk::AdFormat::Interstitial, "inter"));
    // The restricted set has no valid ID for rewarded ads, which is logged rather than replaced by
    // the unrestricted one.
    EXPECT_THAT(logLines, Contains("ID of ad  Rewarded is not valid"));
}

TEST_F(AdsFacadeTest, ADisplayErrorComesBeforeTheAnswerAndWithoutTheVersion) {
    StartWithFill();
    Run(3s);
    std::string sdkPlacement;
    Mediation()
        .EventsOf(sdk::AdFormat::Rewarded)
        .DisplayFailed.SubscribeForever(
            [&](auto&, auto&, const sdk::AdInfo& ad) { sdkPlacement = ad.placement; });
    std::vector<std::string> errors;
    // The number of answers so far goes into each line, so the leading 0 expected below proves
    // that the error came before the answer.
    AdSubscription subscription = Ads::AddErrorCallback(AdTypes::All, [&](auto& place, auto& text) {
        errors.push_back(fmt::format("{} {}: {}", answers.size(), place, text));
    });
    // Takes the subscription off one type only. The failing interstitial below then adds no line,
    // while the rewarded ad still does.
    Ads::RemoveErrorCallback(AdType::Interstitial, subscription);

    Mediation().failsToDisplay = true;
    Ads::ShowRewarded(Answer(), "gift");
    Ads::ShowInterstitialWithoutCooldown(Answer(), "break");
    Run(1s);
    // The SDK gets the placement with the version appended; the game's callback gets the plain
    // "gift" back.
    EXPECT_EQ(sdkPlacement, "gift_" + application->Settings().version);
    EXPECT_THAT(errors, ElementsAre("0 gift: The ad could not be displayed         DisplayFailed"));
    EXPECT_THAT(answers, ElementsAre(false, false));
    // A failed display uses the ad up, so being ready again within the second means that another
    // was loaded.
    EXPECT_TRUE(Ads::IsAdReady(AdType::Rewarded));
}

TEST_F(AdsFacadeTest, TapsMeantForAFullScreenAdDoNotReachTheGameBehindIt) {
    StartWithFill();
    const auto& music = Build("template: Audio/Persistent").FindChild("Toggles/Safe/MuteMusic");
    const Vec2 toggle = ScreenRectOf(*music).Center();
    WaitOutCooldown();
    const std::function<void()> shows[] = {
        [] { Ads::ShowInterstitialWithoutCooldown({}, ""); },
        [] { Ads::ShowRewarded({}, ""); },
        [] { Ads::Provider().ShowLocalAd({}, ""); },
    };
    for (const auto& show : shows) {
        show();
        Run(6.5s);
        // A second finger comes down in the frame in which the first one closes the ad.
        const Vec2 close = ScreenRectOf(*Control("CloseAd")).Center();
        Press(close);
        device.Post(PointerChange{0, PointerPhase::Up, close});
        // Both changes are posted before a frame runs, so the second finger lands while the ad is
        // closing. Neither its release nor the tap straight after may flip the toggle; 0.35
        // seconds later a tap must work again.
        device.Post(PointerChange{1, PointerPhase::Down, toggle});
        RunFrames(2);
        Release(toggle, 1);
        Tap(toggle);
        EXPECT_FALSE(music->Require<Toggle>().IsOn());

        Run(0.35s);
        Tap(toggle);
        EXPECT_TRUE(music->Require<Toggle>().IsOn());
        // Switches the toggle off again, as the next kind of ad expects to find it.
        Tap(toggle);
    }
}

TEST_F(AdsFacadeTest, AnAppOpenAdFollowsOnlyALongAbsenceThatNoAdCaused) {
    StartWithFill("appOpenAdsActive: true, appOpenAdsCooldown: 10");
    Run(5s);
    LeaveFor(9s);
    // Spent on a single return: the last absence of the same 11 seconds does bring an ad.
    Ads::SkipNextAppOpen();
    LeaveFor(11s);
    // Keeping a rewarded ad open for 11 seconds exceeds the cooldown of 10 as well, but does not
    // count as an absence.
    Ads::ShowRewarded({}, "gift");
    EXPECT_TRUE(CloseAdAfter(11s));
    EXPECT_THAT(TakeEvents(), testing::Not(Contains(StartsWith(R"(ad_started {"appopen")"))));

    LeaveFor(11s);
    EXPECT_TRUE(CloseAdAfter(4s));
    EXPECT_THAT(TakeEvents(), Contains(R"(appopen_show {"appopen":""})"));
}

TEST_F(AdsFacadeTest, OnIosAnAppOpenAdYieldsToTheBanner) {
    ApplicationSettings settings = application->Settings();
    settings.platform = "iOS";
    // The settings were copied above because this destroys their owner. Without the reset, the new
    // application would be built while the old one still exists.
    application.reset();
    application = std::make_unique<Application>(device, registry, settings);
    StartWithFill("appOpenAdsActive: true");
    Run(5s);

    Ads::ShowAppOpen();
    EXPECT_FALSE(CloseAdAfter(4s));
    Ads::HideBanner();
    Ads::ShowAppOpen();
    EXPECT_TRUE(CloseAdAfter(4s));
}

TEST_F(AdsFacadeTest, AClosedAdIsToldAtTheUpdateAfterTheAnswerToItsShow) {
    InterstitialUnit unit({.android = "inter"});
    std::vector<std::string> told;
    unit.Initialize();
    unit.OnClosed.SubscribeForever([&] { told.emplace_back("closed"); });
    unit.Show([&] { told.emplace_back("shown"); }, {}, "");
    Mediation().EventsOf(sdk::AdFormat::Interstitial).Hidden.Raise("inter", {});
    // The SDK's event is only noted when it arrives; Update passes it on, first to the show's own
    // callback and then to OnClosed.
    EXPECT_THAT(told, IsEmpty());
    unit.Update();
    EXPECT_THAT(told, ElementsAre("shown", "closed"));
}

TEST_F(AdsFacadeTest, AReleasedUnitKeepsNeitherItsListenersNorItsPlaceOnTheSdk) {
    InterstitialUnit unit({.android = "inter"});
    int impressions = 0;
    const auto count = [&](const AdRevenueData&) { ++impressions; };
    const auto pay = [&] {
        Mediation().EventsOf(sdk::AdFormat::Interstitial).RevenuePaid.Raise("inter", {});
    };
    unit.Initialize();
    unit.OnRevenuePaid.SubscribeForever(count);
    pay();

    unit.Release();
    // Subscribing again gives an SDK event that still reached the unit somebody to tell: a
    // leftover connection would raise the count to 2.
    unit.OnRevenuePaid.SubscribeForever(count);
    pay();
    unit.Update();
    EXPECT_EQ(impressions, 1);
}

TEST_F(AdsFacadeTest, TheBannerShowsOnceLoadedAndYieldsToANoAdsReason) {
    // Subscribed before the start, so that the first change to true is not missed.
    Ads::OnBannerState().SubscribeForever(Answer());
    StartWithFill("");
    Run(6s);
    ASSERT_TRUE(Control("Strip"));
    EXPECT_THAT(ScreenRectOf(*Control("Strip")).min, IsNear(480, 0));

    Ads::AddNoAdsReasons(2);
    // Asking for the banner while a no-ads reason holds neither shows it nor reports a state.
    Ads::ShowBanner("");
    RunFrames();
    EXPECT_FALSE(Control("Strip"));
    Ads::RemoveNoAdsReasons(2);
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace nightlark::vestory
