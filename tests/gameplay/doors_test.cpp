#include "driver/search.h"
#include "gameplay/doors/door.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

class DoorsTest : public TheftTest {
protected:
    /// The corner of a hall just inside its front door, which swings in with its hinge on the east.
    /// The side door beside it opens into the hall when `isSideOpen`, and leaves the corner behind
    /// the open front door a way out narrower than the hero.
    void EnterCorner(bool isSideOpen) {
        EnterYard(R"({static: true, components: {Building: {storeys: [{
            rooms: [{name: Hall, area: [-1.5, 2, 1.5, 12], floor: oak, walls: cream},
                    {name: Side, area: [1.5, 2, 8, 7], floor: oak, walls: cream}],
            openings: [{door: [0, 2]}, {door: [1.5, 4]}]}]}}},
            {name: Front, template: Props/Door, position: [0, 0, 2]},
            {name: Side, template: Props/Door, position: [1.5, 0, 4], rotation: [0, 90, 0]})");
        if (isSideOpen) {
            Play("teleport 3,0,4\naim Side/Door\nact\nwait 0.5");
        }
        Play("teleport 0,0,1\naim Front/Door\nact\nwait 0.5");
    }

    static Door& Front() { return playtest::ObjectsNamed("Front/Door").front()->Require<Door>(); }
    /// Where the front door's leaf ends.
    static Vec3 FrontTip() { return Front().Owner().ToWorld({-1, 0, 0}); }
    static constexpr Vec3 Shut{-0.5f, 0, 2};
    static constexpr Vec3 Open{0.5f, 0, 3};

    /// Whether the hero gets a metre further into the hall, walking for a second.
    bool WalksIntoTheHall() {
        const float from = Hero().Position().z;
        Play("aim 0,1.6,12\nhold W 1");
        return Hero().Position().z > from + 1;
    }
};

TEST_F(DoorsTest, TheHeroWalksOutFromBehindAnOpenDoor) {
    EnterCorner(false);
    ASSERT_LT(glm::distance(FrontTip(), Open), 0.01f);
    Play("teleport 1,0,2.5");
    EXPECT_TRUE(WalksIntoTheHall());
}

TEST_F(DoorsTest, ADoorThatSwingsOntoTheHeroStopsThereAndLetsHimGo) {
    EnterCorner(true);
    for (const bool isOpening : {true, false}) {
        SCOPED_TRACE(isOpening ? "opening" : "closing");
        Hero().SetPosition({-1, 0, 6});
        Front().CloseForNpc();
        Play("wait 0.5");
        if (!isOpening) {
            Front().OpenForNpc();
            Play("wait 0.5");
        }
        Hero().SetPosition({0, 0, 2.5f});
        isOpening ? Front().OpenForNpc() : Front().CloseForNpc();
        Play("wait 0.5");

        for (const Vec3& end : {Shut, Open}) {
            EXPECT_GT(glm::distance(FrontTip(), end), 0.05f);
        }
        EXPECT_TRUE(WalksIntoTheHall());
    }
}

}  // namespace
}  // namespace nightlark
