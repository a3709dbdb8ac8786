#include "monetization/ads_service.h"

#include "core/services/service_locator.h"
#include "monetization/interstitial_timers_controller.h"
#include "support/ads_test.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Lets a test switch the tutorial between done and not done while the service is running. The
// other members are inert.
struct SwitchedTutorial final : ITutorialService {
    bool isCompleted = true;

    bool IsCompleted() const override { return isCompleted; }
    TutorialStep CurrentStep() const override { return {}; }
    bool HasReported(TutorialEventType /*event*/) const override { return false; }
    void Initialize(PlayerProgress* /*progress*/) override {}
    void Report(TutorialEventType /*event*/) override {}
};

class AdsServiceTest : public AdsTest {
protected:
    // Fill is chosen before the service is initialized, so it is in force from the first load. The
    // events are taken last, which keeps start-up and the cooldown out of what a test compares.
    void StartGame(bool hasFill = true) {
        Mediation().hasFill = hasFill;
        StartPackage();
        Build("components: {EventSender: {}}");
        ServiceLocator::Container().RegisterSingle<ITutorialService>(tutorial);
        ads = &ServiceLocator::Container().RegisterSingle<IAdsService>(
            std::make_unique<AdsService>(&tutorial));
        ads->Initialize();
        WaitOutCooldown();
        TakeEvents();
    }

    // Collects the answers instead of keeping the latest, so a second call for the same request
    // would show up as an extra element.
    IAdsService::Callback Answer() {
        return [this](bool result) { answers.push_back(result); };
    }

    SwitchedTutorial tutorial;
    IAdsService* ads = nullptr;
    std::vector<bool> answers;
};

TEST_F(AdsServiceTest, EveryRequestCallsBackExactlyOnce) {
    struct Case {
        const char* what;
        bool isRewarded = false;
        bool hasFill = true;
        bool isOnline = true;
        bool failsToDisplay = false;
        // Left empty when no ad is expected on screen. Otherwise it is how long the ad plays
        // before it is closed.
        std::optional<std::chrono::seconds> watched;
        bool answer = false;
    };
    // Offline, an interstitial still has something to show and answers true, but a rewarded ad is
    // refused. A reward needs the ad to play long enough: 6 seconds earn it and 1 second does not.
    const Case cases[] = {
        {.what = "interstitial shown", .watched = 4s, .answer = true},
        {.what = "interstitial fails", .failsToDisplay = true},
        {.what = "interstitial without fill", .hasFill = false},
        {.what = "interstitial offline", .isOnline = false, .watched = 7s, .answer = true},
        {.what = "reward earned", .isRewarded = true, .watched = 6s, .answer = true},
        {.what = "reward closed early", .isRewarded = true, .watched = 1s},
        {.what = "reward fails", .isRewarded = true, .failsToDisplay = true},
        {.what = "reward without fill", .isRewarded = true, .hasFill = false},
        {.what = "reward offline", .isRewarded = true, .isOnline = false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        Restart();
        device.isReachable = one.isOnline;
        StartGame(one.hasFill);
        Mediation().failsToDisplay = one.failsToDisplay;
        answers.clear();

        if (one.isRewarded) {
            ads->ShowRewarded(AdPlacement::RewardRevive, Answer(), true);
        } else {
            ads->ShowTriggerInterstitial(AdPlacement::PlayerDeath, Answer());
        }
        if (one.watched) {
            // Seconds of ad time must leave the game clock where it was, and the answer must not
            // come before the ad is closed.
            const double gameTime = Time::Now();
            Run(*one.watched);
            EXPECT_THAT(answers, IsEmpty());
            EXPECT_NEAR(Time::Now(), gameTime, 0.02);
            EXPECT_TRUE(CloseAdAfter(0s));
        }
        // Leaves time for a late or repeated answer, so that exactly one is proved and not just at
        // least one.
        Run(10s);
        EXPECT_THAT(answers, ElementsAre(one.answer));
        EXPECT_FALSE(ads->IsAdShowing() || application->IsSuspended());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(AdsServiceTest, AnInterstitialIsReportedStepByStep) {
    StartGame();
    // Small enough that default number formatting would turn it into an exponent, while the event
    // below must carry plain 0.00001.
    Mediation().revenue = 0.00001;
    ads->ShowTriggerInterstitial(AdPlacement::PlayerDeath, {});
    // At 2 seconds the ad cannot be closed yet, and at 4 it can. The empty callback must be
    // accepted as well.
    EXPECT_FALSE(CloseAdAfter(2s));
    EXPECT_TRUE(CloseAdAfter(2s));
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(R"(interstitial_requested {"placement": "player_death"})",
                    R"(interstitial_started {"placement": "player_death"})",
                    R"(ad_started {"inter":"player_death"})", "session_end {}",
                    StartsWith("attribution/impression"), HasSubstr(R"(_name":"player_death",)"),
                    R"(attribution/ad_impression {"value":"0.00001"})",
                    R"(interstitial_success {"placement": "player_death"})",
                    R"(interstitial_closed {"placement": "player_death"})",
                    R"(inter_show {"player_death":""})", StartsWith("IA_show"),
                    StartsWith("IR_show"), StartsWith("IRA_show")));
}

TEST_F(AdsServiceTest, ARefusalGivesItsReasonAndLeavesTheAdOnScreenAlone) {
    StartGame();
    // Expects exactly two events, the request and its refusal, and a single false answer. Emptying
    // the answers each time also proves that no answer from another ad has slipped in.
    const auto expectRefusal = [&](const std::string& reason) {
        TakeEvents();
        ads->ShowForcedInterstitial(AdPlacement::Idle, Answer());
        EXPECT_THAT(TakeEvents(),
                    ElementsAre(StartsWith("interstitial_requested"), HasSubstr(reason)));
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
    };
    tutorial.isCompleted = false;
    // Two reasons hold at once here, and the tutorial is the one reported. The other shows when
    // the tutorial is completed.
    ads->AddNoAdsReason(GameNoAdsReason::TestBuild);
    expectRefusal("tutorial_not_completed");
    tutorial.isCompleted = true;
    expectRefusal("test_build");
    ads->RemoveNoAdsReason(GameNoAdsReason::TestBuild);

    ads->ShowRewarded(AdPlacement::RewardRevive, Answer(), false);
    expectRefusal("already_showing");
    // The refused request has not disturbed the rewarded ad, which can still be closed and pays
    // out its own true.
    EXPECT_TRUE(CloseAdAfter(6s));
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true));
    expectRefusal("not_ready");
}

class InterstitialTimersTest : public AdsServiceTest {
protected:
    void SetUp() override {
        StartGame();
        timers = &Build("template: Ads/Countdown").Require<InterstitialTimersController>();
    }

    InterstitialTimersController* timers = nullptr;
};

TEST_F(InterstitialTimersTest, IdlenessBringsAnAdUnlessATouchComesFirst) {
    // With the game's time stopped, the timers must still advance, so they cannot depend on scaled
    // time.
    Time::SetScale(0);
    Run(29.5s);
    EXPECT_FALSE(Control("SkipWait"));
    Run(1s);
    EXPECT_TRUE(Control("SkipWait"));
    Tap(Vec2(10, 10));
    EXPECT_FALSE(Control("SkipWait"));

    // Starts the ad-break timer afresh so that it does not interfere with the idle one. After the
    // touch the notice is due at 30 seconds and the ad about 5 later, between the checks at 34.5
    // and 35.5.
    timers->ResetAdBreakTimer();
    Run(34.5s);
    EXPECT_FALSE(ads->IsAdShowing());
    Run(1s);
    EXPECT_THAT(TakeEvents(), Contains(R"(ad_started {"inter":"idle_interstitial"})"));
    EXPECT_TRUE(CloseAdAfter(20s));
    EXPECT_LT(timers->AdBreakTimer(), 0.1f);
}

TEST_F(InterstitialTimersTest, PlayBringsAnAdBreakWhoseButtonStartsItAtOnce) {
    // A held key counts as play, so the idle notice does not appear at 30 seconds and the first
    // notice is that of the ad break, at about 60.
    device.Post(KeyChange{Key::W, true});
    Run(59.5s);
    EXPECT_FALSE(Control("SkipWait"));
    Run(2s);
    ASSERT_TRUE(Control("SkipWait"));
    Tap(*Control("SkipWait"));
    EXPECT_THAT(TakeEvents(), Contains(R"(ad_started {"inter":"adbreak_interstitial"})"));
}

TEST_F(InterstitialTimersTest, NeitherTimerRunsDuringTheTutorial) {
    tutorial.isCompleted = false;
    // Longer than both the idle wait and the ad-break wait, so a timer that was running would have
    // acted by now.
    Run(80s);
    EXPECT_EQ(timers->IdleTimer() + timers->AdBreakTimer(), 0);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace nightlark
