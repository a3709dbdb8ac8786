/*
 * Drives the hub with scripted input and checks when the job map opens, how it shares the screen
 * with the Tasks window, and that an open window holds the hero still. The script's waits carry
 * most of the checks: a text that does not appear or go away in time fails the test.
 */
#include "support/theft_test.h"

namespace nightlark {
namespace {

class HubMapTest : public TheftTest {
protected:
    /// Steps onto the rug in front of the board, from a side, and back off.
    void StepOnTheRugFrom(const std::string& side) {
        // The teleport puts the hero off the rug first, so that the walk is a fresh step onto it.
        // The closing walk takes him off again for the next call.
        Play("teleport " + side + "\nwalk 2.3,0,6.9 1\nawait text \"Pick tonight's job\" within 2");
        Play("tap Close\nawait no text \"Pick tonight's job\" within 5\nwalk " + side);
    }
};

TEST_F(HubMapTest, TheMapOpensFromTheRugFromEverySideAndEveryTime) {
    EnterHub();
    // The first side comes back at the end, to try it again after three openings.
    for (const std::string side : {"2.3,0,4.8", "0.4,0,6.9", "4.2,0,6.9", "2.3,0,4.8"}) {
        SCOPED_TRACE(side);
        StepOnTheRugFrom(side);
    }
}

TEST_F(HubMapTest, TheMapOpensUnderFeetOnTheRugsFrontRim) {
    EnterHub();
    // Just short of the rug's front edge, with most of the hero's feet on it: where walks stop.
    for (const std::string stance : {"2.3,0,5.65", "2.65,0,5.69"}) {
        SCOPED_TRACE(stance);
        // The half second at z 4.5 lets the game see the hero off the rug before he lands on its
        // rim.
        Play("teleport 2.3,0,4.5\nwait 0.5\nteleport " + stance +
             "\nawait text \"Pick tonight's job\" within 2");
        Play("tap Close\nawait no text \"Pick tonight's job\" within 5");
    }
}

TEST_F(HubMapTest, OneWindowIsUpAtATimeAndTheOtherOpensAtTheNextStepOntoItsSpot) {
    EnterHub();
    // The hero is put on the rug while Tasks is up. The map must stay shut then, and also after
    // Tasks closes with him still standing there.
    Play(R"(walk HubShopTasksOverlayTrigger 1.1
            await text Tasks within 2
            teleport 2.3,0,6.9
            wait 1
            expect no text "Pick tonight's job"
            tap Close
            await no text Tasks within 5
            wait 1
            expect no text "Pick tonight's job")");
    StepOnTheRugFrom("2.3,0,4.8");

    // The same with the windows swapped, stepping away to 0,0,5 before the new approach.
    Play(R"(walk 2.3,0,6.9
            await text "Pick tonight's job" within 2
            teleport -1.8,0,7.3
            wait 1
            expect no text Tasks
            tap Close
            await no text "Pick tonight's job" within 5
            walk 0,0,5
            walk HubShopTasksOverlayTrigger 1.1
            await text Tasks within 2)");
}

TEST_F(HubMapTest, KeysCannotWalkTheHeroUnderAWindowAsTheStickCannot) {
    EnterHub();
    Play("walk HubShopTasksOverlayTrigger 1.1\nawait text Tasks within 2");
    const Vec3 atTheComputer = Hero().Position();
    Play("hold S 0.3\nhold D 1.3\nhold Space 0.2");
    EXPECT_LT(glm::distance(Hero().Position(), atTheComputer), 0.01f);

    // The same S and D holds now move him by more than 1, which shows that the keys work and that
    // it was the window that stopped them.
    Play("tap Close\nawait no text Tasks within 5\nhold S 0.3\nhold D 1.3");
    EXPECT_GT(glm::distance(Hero().Position(), atTheComputer), 1);
}

TEST_F(HubMapTest, TheMapOpensAfterADeathAndUnderAnAdBreak) {
    SkipTutorial(R"("_money": 0)");
    // The guard gets the hero once on his own and twice more after teleports to him. Declining the
    // offer that follows leads back to the hub, where the script waits for the ad notice.
    Play(R"(adfill on
            enter Townhouse
            walk 0,0,-1
            await guard Attack within 15
            await near Start 0.5 within 5
            wait 3
            teleport EnemyAI
            await near Start 0.5
            wait 3
            teleport EnemyAI
            await control Decline within 20
            tap Decline
            await scene Hub
            await control Action
            await text "Ad break coming up" within 80)");
    // Runs as soon as the notice is up, so the map has to open in spite of it.
    StepOnTheRugFrom("2.3,0,4.8");
}

}  // namespace
}  // namespace nightlark
