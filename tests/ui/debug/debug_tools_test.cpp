/*
 * Plays the shipped game through scripts, with the debug tools switched on or off, and checks what
 * keys, buttons and readouts do. Each test calls `Start` first, which builds the session from its
 * options and waits for the move stick to appear. After that, scripts act on the session, while
 * some checks read the scene or the log directly.
 */
#include "engine/scene/world.h"
#include "gameplay/items/pickable_item.h"
#include "support/played_test.h"
#include "ui/debug/fps_counter.h"

namespace nightlark {
namespace {

class DebugToolsTest : public testing::Test {
protected:
    void Start(bool hasDebugTools) {
        playtest::Options options;
        options.settings.hasDebugTools = hasDebugTools;
        session.emplace(options);
        Play(R"(save {"_money": 0, "Tutorial": {"IsCompleted": true}}
                await control MoveStick)");
    }

    void Play(const std::string& script) { playtest::RunScript(*session, script); }

    // Empty until `Start`, because the flag has to be in the options before the session is made.
    // `Play` dereferences it, so it cannot come first.
    std::optional<playtest::Session> session;
};

TEST_F(DebugToolsTest, WithoutTheFlagThereAreNoToolsAndNoKeyGrantsMoney) {
    Start(false);
    Play("hold M 0.1 \n expect saved _money = 0 \n expect no object DebugTools");
    EXPECT_EQ(FindInScene<FPSCounter>(), nullptr);
}

TEST_F(DebugToolsTest, KeysAddMoneyAndBuy) {
    Start(true);
    std::vector<std::string> lines;
    const Subscription logging = Log::Written().Subscribe(
        [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The first B finds no money and fails. M then adds 500 and the second B buys for 30, which
    // leaves 470.
    Play("hold B 0.1 \n hold M 0.1 \n hold B 0.1 \n expect saved _money = 470");
    EXPECT_THAT(lines, testing::IsSupersetOf({"[ShopDebugTester] Buy result: False",
                                              "[ShopDebugTester] Added money: 500",
                                              "[ShopDebugTester] lockpick count: 1"}));
}

TEST_F(DebugToolsTest, DebugModeFreezesThePlayerAndGivesEveryControlBack) {
    Start(true);
    Play(R"(
        tap DebugOn
        drag MoveStick 0 0.3 1
        expect near 0,0,2 0.1
        tap DebugOff
        use Leaf
        expect text "I need a lockpick")");
}

TEST_F(DebugToolsTest, InDebugModeTheKeysEditTheHeldItemsPose) {
    Start(true);
    Play(R"(save {"Inventory": {"HandItemId": "vase"}, "Tutorial": {"IsCompleted": true}}
            tap DebugOn)");
    // A reference to the item's record, so the check at the end reads the edited value; `height`
    // is a copy taken before the edit.
    const ItemStaticData& vase = *FindInScene<PickableItem>()->ItemStaticData();
    const float height = vase.HoldLocalPosition.y;

    // Only the first hold of E may count. If the key still worked after DebugOff, the height would
    // rise by about 0.4 instead of 0.2.
    Play("hold E 0.4 \n hold P 0.1 \n tap DebugOff \n hold E 0.4 \n hold P 0.1");

    EXPECT_NEAR(vase.HoldLocalPosition.y, height + 0.2f, 0.02);
}

TEST_F(DebugToolsTest, TheReadoutsAndTheMapButtonFollowTheLevel) {
    Start(true);
    Play(R"(
        await text "Timer: 3s / 35s"
        tap OpenLevels
        tap Start
        await scene Cottage
        await text "[ADS DEBUG]"
        expect no object OpenLevels)");
    // Exactly one counter after the change of scene: neither lost nor doubled.
    EXPECT_EQ(FindAllInScene<FPSCounter>().size(), 1U);
}

}  // namespace
}  // namespace nightlark
