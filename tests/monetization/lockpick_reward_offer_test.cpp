/*
 * Plays through the offer of a lockpick for a watched ad, which comes up when the hero tries a
 * locked door without one. The tests differ in the tools saved beforehand and in how the offer is
 * left.
 */
#include "engine/scene/world.h"
#include "gameplay/tools/special_item_inventory.h"
#include "support/played_test.h"

namespace nightlark {
namespace {

class LockpickRewardOfferTest : public PlayedTest {
protected:
    void StandAtALockedDoor(const std::string& tools) {
        EnterYard("{template: Props/LockedDoor, position: [0, 0, 1.5]}",
                  R"("_specialItems": )" + tools);
    }
};

TEST_F(LockpickRewardOfferTest, OnlyAnAdWatchedToItsEndGivesExactlyOneLockpick) {
    StandAtALockedDoor("[]");
    // The first ad is closed early and grants nothing, but the offer can be used again. The second
    // is closed after the reward is earned, so a count of 2 would mean that the first had paid
    // too.
    Play(R"(
        adfill on
        wait 9
        act
        tap Watch
        tap CloseAd
        await event rewarded_closed with reward_granted false within 1
        wait 1
        tap Watch
        await text earned.
        tap CloseAd
        await no control Watch within 2
        expect saved _specialItems.0.Type = 2
        expect saved _specialItems.0.Count = 1)");
    EXPECT_EQ(FindInScene<SpecialItemInventory>()->GetSlot(0)->Count(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LockpickRewardOfferTest, ClosingItAsksForAnInterstitialAndItCanBeOfferedAgain) {
    // A tool of another type does not count as a lockpick, so the offer still appears.
    StandAtALockedDoor(R"([{"Type": 3, "Count": 1}])");
    Play(R"(
        act
        tap CloseOffer
        await event interstitial_requested with placement window_closed within 1
        await no control Watch within 2
        wait 1
        act
        await control Watch within 1)");
    // The offer is open again at this point, and the game stands still behind it.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(LockpickRewardOfferTest, APlayerWithAnyLockpickGetsNoOffer) {
    StandAtALockedDoor(R"([{"Type": 0, "Count": 1}])");
    Play("act\nwait 1\nexpect no control Watch");
}

}  // namespace
}  // namespace nightlark
