/*
 * Damages good texts at random and hands them to the readers of saved progress, preferences,
 * currency rates and rich text. A test gives Fuzz a sample and a function that reads it and checks
 * what must hold whatever the damage was. Most samples may end up refused or half understood, so
 * the checks are about consistency and not about particular values.
 */
#include "core/progress/data_extensions.h"
#include "engine/base/files.h"
#include "engine/canvas/text.h"
#include "engine/device/preferences.h"
#include "support/scene_test.h"
#include "vestory_master/analytics/usd_currency.h"

namespace nightlark {
namespace {

/// Feeds a reader damaged copies of a good text. The sanitizers judge most of what comes of it.
/// `--gtest_repeat=N --gtest_shuffle` draws new damage each time.
class FuzzTest : public SceneTest {
protected:
    void Fuzz(int rounds, const std::string& good,
              const std::function<void(const std::string&)>& read) {
        // Stops at the first failing round. An ASSERT inside `read` leaves only that function, so
        // this is also what ends the test.
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            std::string text = good;
            // Index leaves out its upper bound, so a text takes one to six blows.
            for (int damage = _random.Index(6); damage >= 0; --damage) {
                Damage(text);
            }
            SCOPED_TRACE(text);
            read(text);
        }
    }

private:
    void Damage(std::string& text) {
        // Pieces that are awkward for a parser: stray punctuation, numbers beyond the range of int
        // or double, a lone surrogate, cut-off and overlong UTF-8, and deep nesting. The zero byte
        // needs the counted constructor, because a plain literal would end before it.
        static const std::vector<std::string> Splinters{"\"",
                                                        "{",
                                                        "}",
                                                        "[",
                                                        "]",
                                                        ":",
                                                        ",",
                                                        "\\",
                                                        "\\ud800",
                                                        "-",
                                                        "1e999",
                                                        "1e-999",
                                                        "2147483648",
                                                        "null",
                                                        "nan",
                                                        "\n",
                                                        "<",
                                                        ">",
                                                        "</",
                                                        "=",
                                                        "%",
                                                        "#",
                                                        "<size=99999%>",
                                                        "<size=-1%>",
                                                        "<i>",
                                                        "<sprite name=\"",
                                                        "\xF0\x9F",
                                                        "\xC0\x80",
                                                        std::string(1, '\0'),
                                                        std::string(300, '[')};
        // The end of the text counts as a place too, which the string functions accept. The added
        // one also keeps the bound above zero when earlier damage has emptied the text.
        const auto anywhere = [&] { return _random.Index(static_cast<int>(text.size()) + 1); };
        switch (_random.Index(4)) {
            case 0:
                // At the very end there is nothing to replace, and the byte is appended.
                text.replace(anywhere(), 1, 1, static_cast<char>(_random.Bits()));
                break;
            case 1:
                text.erase(anywhere(), _random.Index(24));
                break;
            case 2:
                // Repeats up to 47 bytes of the text somewhere else. The substr is a copy, so
                // inserting it into its own source is fine.
                text.insert(anywhere(), text.substr(anywhere(), _random.Index(48)));
                break;
            default:
                text.insert(anywhere(),
                            Splinters[_random.Index(static_cast<int>(Splinters.size()))]);
        }
    }

    // Without shuffling the seed is 1, so a plain run meets the same damage every time. With it,
    // the seed is the one GoogleTest prints, which can be passed back to repeat a failure.
    Random _random{GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1U};
};

TEST_F(FuzzTest, ASavedTextIsRefusedOrCanBeSavedAndReadAgain) {
    Fuzz(5000,
         R"({"_money":7,"_specialItems":[{"Type":4,"Count":2}],"Inventory":{"SlotItemIds":["a"]},
                   "WorldItems":[{"Id":"a","Position":{"X":0.1,"Y":-2.5}}],"Tasks":[{"Value":3}]})",
         [](const std::string& text) {
             // Refusing the text passes. Once accepted, it is compared after a second trip and not
             // with the damaged input, whose spelling and unknown fields need not survive.
             if (const auto progress = DataExtensions::ToDeserealized(text)) {
                 const std::string saved = DataExtensions::ToJson(*progress);
                 const auto again = DataExtensions::ToDeserealized(saved);
                 ASSERT_TRUE(again);
                 EXPECT_EQ(DataExtensions::ToJson(*again), saved);
             }
         });
}

TEST_F(FuzzTest, ThePreferencesWorkWhateverTheirFileHeld) {
    Fuzz(200, R"({"FirstStart":1,"Revenue":0.25,"Progress":"{\"_money\":1}"})",
         [&](const auto& text) {
             ASSERT_FALSE(ReplaceFile(dataFolder.Path() + "/preferences.json", text));
             Preferences preferences;
             TakeErrors();
             // The sum depends on what was salvaged, 2 if FirstStart still reads as 1 and
             // otherwise 3. Preferences opened afresh must then find the same sum in the file.
             preferences.SetInt("sum", preferences.GetInt("FirstStart") == 1 ? 2 : 3);
             EXPECT_TRUE(std::isfinite(preferences.GetFloat("Revenue")));
             preferences.Flush();
             EXPECT_EQ(Preferences().GetInt("sum"), preferences.GetInt("sum"));
         });
}

TEST_F(FuzzTest, NoRatesFileGivesANegativeOrUndefinedAmount) {
    Fuzz(3000, "{\n\"date\": \"2026-01-01\",\n\"usd\": {\n\"eur\": 0.92,\n\"btc\": 1.5e-5\n}}",
         [&](const auto& text) {
             Restart();
             vestory::UsdCurrency::ParseRate(text);
             for (const char* currency : {"EUR", "BTC"}) {
                 // A comparison with NaN is false, so this one check refuses undefined amounts as
                 // well as negative ones.
                 EXPECT_GE(vestory::UsdCurrency::GetFrom(1, currency), 0);
             }
         });
}

TEST_F(FuzzTest, AnyRichTextCanBeLaidOutAndDrawn) {
    auto& label = *Build(R"(
        components: {Canvas: {}}
        children: [{components: {UiRect: {size: [200, 80]}, Text: {text: x}}}])")
                       .FindInChildren<Text>();
    device.screenSize = {240, 180};
    device.isDrawing = true;
    // The sample already closes a tag that it never opened. Nothing is asserted about the result:
    // a crash, an exception or a sanitizer report is what fails this test.
    Fuzz(600,
         "Взять<sprite "
         "name=\"weight\">\n<size=150%><color=#FFD21F>$9</color></size></voffset><i>Epic</i>",
         [&](const std::string& text) {
             label.SetText(text);
             RunFrames();
         });
}

}  // namespace
}  // namespace nightlark
