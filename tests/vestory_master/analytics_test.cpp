/*
 * Checks what analytics and attribution send, and the figures behind it: amounts, conversion
 * values, exchange rates and the connection test. Tests of the whole package start it, let frames
 * or seconds pass and compare the drained events, where the prefix "attribution/" marks those of
 * the attribution SDK. The others call the classes directly with numbers chosen to sit on an edge.
 * Web requests are answered by a function in device.server, so a test decides which of them fail.
 */
#include "vestory_master/analytics/analytics.h"

#include <locale>

#include "sdk/analytics/local_analytics.h"
#include "sdk/attribution/local_attribution.h"
#include "support/ads_test.h"
#include "vestory_master/ads/ads.h"
#include "vestory_master/analytics/conversion_values.h"
#include "vestory_master/analytics/usd_currency.h"
#include "vestory_master/utilities/network.h"
#include "vestory_master/utilities/save.h"

namespace nightlark::vestory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

using AnalyticsTest = AdsTest;

TEST_F(AnalyticsTest, OnlyTheFirstStartIsANewInstall) {
    StartPackage();
    EXPECT_THAT(TakeEvents(), ElementsAre("new_session"));
    // Sent before attribution has connected. The event is held back, not lost, and arrives after
    // the connection and new_install.
    Analytics::SendEvent(AnalyticsProviderType::Attribution, "early");
    RunFrames(2);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(StartsWith("attribution/connect"), StartsWith("analytics/external_attribution"),
                    R"(new_install {"organic":""})", StartsWith("attribution/early")));
    EXPECT_FALSE(sdk::LocalAnalytics::Current().Configuration()->countsFirstActivationAsUpdate);
    EXPECT_THAT(logLines, Contains(StartsWith("Vestory Master version: 1.")));

    Restart();
    StartPackage();
    RunFrames(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("new_session", StartsWith("attribution/connect"),
                                          StartsWith("analytics/external_attribution")));
    EXPECT_TRUE(sdk::LocalAnalytics::Current().Configuration()->countsFirstActivationAsUpdate);
}

TEST_F(AnalyticsTest, AnInstallFromAnAdNamesItsNetwork) {
    // Has to be set before the start, since new_install is sent within the first frames and reads
    // it; without a network it says "organic".
    sdk::LocalAttribution::Current().info = {{"ad_network", "posters"}};
    StartPackage();
    RunFrames(2);
    EXPECT_THAT(TakeEvents(), Contains(R"(new_install {"ad_network":"posters"})"));
}

TEST_F(AnalyticsTest, ADisabledProviderGetsNothingWhileTheOtherGetsEachImpression) {
    Mediation().hasFill = true;
    // In binary this sum is 0.30000000000000004, so the "0.3" expected below shows that the amount
    // is rounded when written.
    Mediation().revenue = 0.1 + 0.2;
    StartPackage("showBannerOnStart: false",
                 "enabledProviders: [Attribution], attribution: {impressionsMethodType: Json, "
                 "importAttributionToReporting: false}");
    Run(1s);
    Ads::ShowInterstitialWithoutCooldown({}, "break");
    EXPECT_TRUE(CloseAdAfter(4s));
    // ElementsAre allows nothing besides these three, so events such as new_session and inter_show
    // must be missing while analytics is disabled.
    EXPECT_THAT(TakeEvents(),
                ElementsAre(StartsWith("attribution/connect"),
                            StartsWith(R"(attribution/impression {"creative_id":"placeholder",)"),
                            R"(attribution/ad_impression {"value":"0.3"})"));
}

TEST_F(AnalyticsTest, AnAmountHasADecimalPointWhereTheLocaleWritesAComma) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so nobody deletes it here.
    const std::locale before = std::locale::global({std::locale::classic(), new Comma});
    const std::string text = AdRevenueData(0.000015, "USD").AmountText();
    // Put back before the check, so that neither its message nor a later test runs with the comma.
    // The amount is also small enough that default stream formatting would write 1.5e-05.
    std::locale::global(before);

    EXPECT_EQ(text, "0.000015");
}

TEST_F(AnalyticsTest, TheConversionValueOnlyRisesAndRestsOnTheSecondDay) {
    for (const auto& [total, index] :
         {std::pair{0.0f, 1}, {0.3f, 30}, {0.31f, 31}, {0.75f, 45}, {0.85f, 47}, {0.9f, 50}}) {
        EXPECT_EQ(ConversionValues::GetAdImpressionByCurrencyValue(total), index) << total;
    }
    ConversionValues values(sdk::AttributionSdk());
    const auto valueAfter = [&](int hours, float revenue) {
        // Moves the install into the past instead of moving the clock: the value is judged by the
        // hours since this stored time.
        Save::SetString("Attribution_InstallTime",
                        std::to_string(device.CalendarTime() - hours * 3600));
        values.SendAdConversionValue(revenue);
        return ConversionValues::LoadConversionValue();
    };
    EXPECT_EQ(valueAfter(1, 0.25f), 25);
    // On the second day the value stays at 25, but the revenue still counts. At 49 hours the total
    // is 3 × 0.25 = 0.75, which the table above maps to 45. A negative amount afterwards cannot
    // lower it.
    EXPECT_EQ(valueAfter(30, 0.25f), 25);
    EXPECT_EQ(valueAfter(49, 0.25f), 45);
    EXPECT_EQ(valueAfter(49, -0.5f), 45);
}

TEST_F(AnalyticsTest, RatesComeFromTheMirrorOnceItAnswersEvenInAPausedGame) {
    std::vector<std::string> asked;
    device.server = [&](const WebRequest& request) -> WebResponse {
        // The connection check asks for "ping" through the same server and must not count as a
        // request for rates.
        if (request.url != "ping") {
            asked.push_back(request.url);
        }
        // Only the fourth request for rates succeeds, which is the second one to the mirror.
        return {.status = asked.size() == 4 ? 200 : 503, .body = "\"eur\": 0.5"};
    };
    StartPackage("");
    // With the scale at 0 scaled time stands still, so the retries have to run on real time.
    Time::SetScale(0);
    Run(29s);
    EXPECT_EQ(UsdCurrency::GetFrom(10, "EUR"), 0);
    Run(60s);
    // The rate is units per dollar, so 10 / 0.5 = 20. The code is found whatever its case.
    EXPECT_EQ(UsdCurrency::GetFrom(10, "EUR"), 20);
    EXPECT_THAT(asked, ElementsAre("first", "mirror", "first", "mirror"));
}

TEST_F(AnalyticsTest, OnlyLinesWithAPositiveNumberBecomeRates) {
    UsdCurrency::ParseRate(R"({
        "date": "20240302",
        "usd": {
            "zero": 0,
            "minus": -2,
            "word": "many",
            "nan": nan,
            "huge": 1e99,
            "two": 1: 2,
            ::
            "btc": 1.25e-5,
            "btc": 3
        }})");
    // 1 / 0.0000125 = 80,000, so the first "btc" line counts and the second, with 3, does not
    // replace it. 1e99 is beyond the range of a float and gives no rate.
    EXPECT_FLOAT_EQ(UsdCurrency::GetFrom(1, "BTC"), 80'000);
    for (const char* code : {"date", "usd", "zero", "minus", "word", "nan", "huge", "two", ""}) {
        EXPECT_EQ(UsdCurrency::GetFrom(1, code), 0) << code;
    }
}

TEST_F(AnalyticsTest, AConnectionNeedsReachabilityAndASuccessfulCheck) {
    WebResponse answer;
    device.server = [&](const WebRequest& /*request*/) { return answer; };
    StartPackage();
    EXPECT_TRUE(Network::HasConnection());
    // The expected result flips with every case, so a result left over from the case before would
    // fail. A redirect does not count as success.
    for (const auto& [response, isConnected] : {std::pair{WebResponse{.status = 301}, false},
                                                {{.status = 204}, true},
                                                {{.error = "Time-out"}, false},
                                                {{.status = 200}, true}}) {
        answer = response;
        Run(5.2s);
        EXPECT_EQ(Network::HasConnection(), isConnected) << response.status;
    }
    device.isReachable = false;
    // No time passes here and the last check succeeded, so losing reachability must count at once.
    EXPECT_FALSE(Network::HasConnection());
}

}  // namespace
}  // namespace nightlark::vestory
