/*
 * Runs the auditor alongside a theft and checks that it accepts honest bookkeeping and throws on a
 * lost record. It is created only once the scene is prepared, since it watches from then on.
 */
#include "monkey/auditor.h"

#include "core/flow/save_load_service.h"
#include "gameplay/van/van_loot_zone.h"
#include "support/theft_test.h"

namespace nightlark {
namespace {

class AuditorTest : public TheftTest {
protected:
    /// In the cottage, with a vase stored in the hub's van under the id "stored".
    void EnterCottage() {
        EnterHub(R"("VanStoredItems": [{"Id": "stored", "ItemStaticDataId": "vase"}])");
        Play("enter Cottage");
    }

    /// From here on the books are kept.
    void OpenBooks() {
        auditor.emplace(session);
        session.RunFrame();
    }

    static Vec3 Cargo() { return FindInScene<VanLootZone>()->LootRoot().ToWorld({0, 0.1f, 0}); }

    std::optional<playtest::Auditor> auditor;
};

TEST_F(AuditorTest, AnItemThatAHaulStoresAgainIsCountedOnce) {
    EnterCottage();
    // Carries the id of the record already in the van, so the haul must end with two records, this
    // vase and the cash, not three.
    Spawn("vase", Cargo()).SetWorldItemId("stored");
    Spawn("cash", Cargo() + WorldRight * 0.5f);
    session.Run(0.5);
    OpenBooks();

    EXPECT_NO_THROW(Play("teleport Exit\ntap Leave\nawait scene Hub\nawait control Action"));
    EXPECT_EQ(Progress().VanStoredItems.size(), 2);
}

TEST_F(AuditorTest, AStoredRecordLostForAnotherOfTheSameKindIsCaught) {
    EnterCottage();
    OpenBooks();

    // Kind and number stay the same, so only a comparison of ids can notice the loss.
    Progress().VanStoredItems.at(0).Id = "another";
    Service<ISaveLoadService>().SaveProgress();
    EXPECT_THROW(session.RunFrame(), playtest::Violation);
}

}  // namespace
}  // namespace nightlark
