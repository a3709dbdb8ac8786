/*
 * Spoils small levels and copies of the game's data on purpose and checks that the proofs and
 * record checks name the culprit and the problem. The level tests build a yard from YAML fragments
 * and prove it open; the record tests edit files in a temporary copy and load it afresh for each
 * check. Many expectations list the faults exactly, so a superfluous fault fails them as much as a
 * lacking one.
 */
#include <filesystem>

#include "check/level_proofs.h"
#include "check/records.h"
#include "engine/base/files.h"
#include "support/played_test.h"

namespace nightlark::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Both parts must occur in the same fault. Two separate matchers on the list could be satisfied by
// two different faults.
auto Blames(const std::string& culprit, const std::string& problem) {
    return AllOf(HasSubstr(culprit), HasSubstr(problem));
}

std::string Block(const std::string& center, const std::string& size) {
    // Ends in a comma, so blocks can be strung together with other objects of the list. The
    // doubled braces are literal ones for fmt.
    return fmt::format("{{static: true, components: {{BoxCollider: {{center: {}, size: {}}}}}}},",
                       center, size);
}

class LevelProofsTest : public PlayedTest {
protected:
    static constexpr const char* Boundary = "{template: Props/Boundary, scale: [8, 1, 8]},";
    /// 4 m square, and too high to jump.
    static constexpr const char* Fence = R"(
        {template: Props/Outdoor/Fence, position: [0, 0, -2]},
        {template: Props/Outdoor/Fence, position: [0, 0, 2]},
        {template: Props/Outdoor/Fence, position: [-2, 0, 0], rotation: [0, 90, 0]},)";
    // The fourth side of the square, kept apart so that a test can leave it open.
    static constexpr const char* Gate =
        "{template: Props/Outdoor/Fence, position: [2, 0, 0], rotation: [0, 90, 0]},";

    // Opens the yard with these objects, adds two items to its level record and returns what the
    // proof finds. The record is changed in the content store itself, and the proof gets that same
    // object.
    std::vector<std::string> FaultsOf(const std::string& objects) {
        EnterYard(objects);
        auto& level = Content::Current().Load<LevelStaticData>("StaticData/Levels/Yard");
        for (const char* item : {"StaticData/Items/Wine", "StaticData/Items/Microwave"}) {
            level.Items.push_back(&Content::Current().Load<ItemStaticData>(item));
        }
        Faults faults;
        ProveOpenLevel(level, faults);
        return faults.All();
    }
};

TEST_F(LevelProofsTest, FindsEachWayOutOfAFence) {
    // A string, because two character pointers cannot be joined with a plus.
    const std::string fence = Fence;
    EXPECT_THAT(FaultsOf(fence), ElementsAre(HasSubstr("can leave the world")));
    EXPECT_THAT(FaultsOf(fence + Gate), ElementsAre(HasSubstr("thrown out of the world")));

    // No step of this pile can be walked up.
    const std::string pile =
        Block("[-0.8, 0, 1.5]", "[0.8, 1.2, 0.8]") + Block("[0, 0, 1.5]", "[0.8, 2.4, 0.8]") +
        Block("[0.8, 0, 1.5]", "[0.8, 3.6, 0.8]") + Block("[1.6, 0, 1.5]", "[0.8, 4.8, 0.8]");
    // The blocks are centred on the ground, so only half of each shows: their tops are at 0.6,
    // 1.2, 1.8 and 2.4 m. The last one touches the gate, so the hero can jump up step by step and
    // over it.
    EXPECT_THAT(FaultsOf(fence + Gate + pile), ElementsAre(HasSubstr("can leave the world")));
    // A boundary around the same fence and pile settles both the climbing and the throwing.
    EXPECT_THAT(FaultsOf(fence + Gate + pile + "{template: Props/Boundary, scale: [4, 1, 4]}"),
                IsEmpty());
}

TEST_F(LevelProofsTest, BlamesWhatLiesBehindAWallButNotWhatLiesBehindALockedDoor) {
    // The two blocks reach from x = -4 to -0.5 and from 0.5 to 4, leaving a gap of 1 m for a door
    // at z = 1. The chest, the loot and the waypoint lie beyond it; the waypoint is a child of the
    // guard's marker, so its z is -2 + 5 = 3.
    const std::string room = Boundary + Block("[-2.25, 1.5, 1]", "[3.5, 3, 0.2]") +
                             Block("[2.25, 1.5, 1]", "[3.5, 3, 0.2]") + R"(
        {name: Strongbox, template: Props/Chest, position: [-3, 0, 2],
         components: {LootChest: {lootEntries: []}}},
        {name: Loot, children: [{position: [3, 0, 2], components: {ItemSpawnMarker: {}}}]},
        {position: [0, 0, -2], components: {EnemySpawnMarker: {}},
         children: [{name: Post, position: [0, 0, 5], components: {EnemyWaypoint: {}}}]},)";

    // A locked door can be opened, so what is behind it still counts as reachable.
    EXPECT_THAT(FaultsOf(room + "{template: Props/LockedDoor, position: [0, 0, 1]}"), IsEmpty());
    // The block closes the gap for good. The waypoint is blamed twice, once for the player and
    // once for the guard, and further faults are allowed.
    EXPECT_THAT(FaultsOf(room + Block("[0, 1.5, 1]", "[30, 3, 0.2]")),
                AllOf(Contains(Blames("Strongbox", "cannot get at it")),
                      Contains(Blames("Loot/Common", "cannot be seen and taken")),
                      Contains(Blames("Post", "the player cannot walk here")),
                      Contains(Blames("Post", "the guard cannot walk here"))));
}

// The perch's post spans x from 2.05 to 2.15, so a spawner at x = 2 has nothing below its middle
// and the item drops. The chest's mouth is raised to 4.5 m, just over a block with its top at 4 m,
// so the loot lands where the player can neither see nor take it.
TEST_F(LevelProofsTest, FollowsLootToWhereItComesToRest) {
    // The spawner is beside its perch, and the chest shoots onto a roof.
    EXPECT_THAT(FaultsOf(Boundary + Block("[2.1, 0.5, 0]", "[0.1, 1, 0.1]") +
                         Block("[-2, 2, 2]", "[4, 4, 4]") + R"(
        {name: Perch, children: [{position: [2, 1, 0], components: {ItemSpawnMarker: {}}}]},
        {name: Cannon, template: Props/Chest, position: [-2, 0, -1],
         overrides: {Mouth: {position: [0, 4.5, 1]}}})"),
                UnorderedElementsAre(Blames("Perch", "does not stay on its spawner"),
                                     Blames("Cannon", "cannot be seen and taken")));
}

TEST_F(LevelProofsTest, KeepsGuardsFromWhereTheyWouldSeeTheStart) {
    // Has to be set before the yard is entered, which the lambda below does through FaultsOf.
    spawners = "enemySpawners: [{position: [0, 0, 9], patrolWaypoints: [{position: [1, 0, 9]}]}]";
    const auto startFaults = [&](const std::string& objects) {
        std::vector<std::string> found;
        // Only faults that name the start matter here; others that these bare yards may have are
        // left out. The strings are copied while the temporary list still lives.
        std::ranges::copy_if(FaultsOf("{template: Props/Boundary, scale: [30, 1, 30]}," + objects),
                             std::back_inserter(found), [](const std::string& fault) {
                                 return fault.find("\"Start\"") != std::string::npos;
                             });
        return found;
    };
    // A square around the start, given by its full side: 11 keeps the guard 5.5 m away, which in
    // the open is still within sight.
    const auto keepOut = [](float size) {
        return fmt::format("{{components: {{NavigationKeepOut: {{size: [{0}, 3, {0}]}}}}}},", size);
    };

    // He may chase the hero to the start itself, and, chasing, sees him there from any distance.
    EXPECT_THAT(startFaults(""), ElementsAre(HasSubstr("a guard may walk to")));
    EXPECT_THAT(startFaults(keepOut(11)), ElementsAre(HasSubstr("a guard may walk to")));
    // Walls of a yard that is open to the south hide the start from all around it, and he keeps out
    // of the ground that looks in. Walls alone let him in, and that ground alone leaves him a view.
    const std::string yard = Block("[0, 1.5, 3.2]", "[6.6, 3, 0.2]") +
                             Block("[3.2, 1.5, 0]", "[0.2, 3, 6.6]") +
                             Block("[-3.2, 1.5, 0]", "[0.2, 3, 6.6]");
    // Covers z from -15 to -1 and x from -15 to 15, the ground from which one can look in through
    // the open side. The walls stand 3.2 m from the start on the other three sides.
    const std::string south =
        "{components: {NavigationKeepOut: {center: [0, 1, -8], size: [30, 3, 14]}}},";
    // Only the two together suffice, so each is also tried alone below to show that neither is
    // superfluous.
    EXPECT_THAT(startFaults(yard + south), IsEmpty());
    EXPECT_THAT(startFaults(yard), ElementsAre(HasSubstr("a guard may walk to")));
    EXPECT_THAT(startFaults(south), ElementsAre(HasSubstr("a guard may walk to")));
}

TEST_F(LevelProofsTest, WantsTheHeroToStartFacingTheHouseWithTheWayOpen) {
    // Puts a house with one room at the given place, adds further objects and keeps only the
    // faults that name the start.
    const auto startFaults = [&](const std::string& house, const std::string& more = "") {
        std::vector<std::string> found;
        std::ranges::copy_if(
            FaultsOf(fmt::format("{}{{name: House, static: true, position: {}, components: "
                                 "{{Building: {{storeys: [{{rooms: [{{name: Room, area: [-2, 0, "
                                 "2, 4], floor: oak, walls: oak}}]}}]}}}}}},{}",
                                 Boundary, house, more)),
            std::back_inserter(found),
            [](const std::string& fault) { return fault.find("\"Start\"") != std::string::npos; });
        return found;
    };

    // The hero looks along +Z, and the room begins 3.5 m ahead of him. The low wall of the next
    // case has its near face at 0.9 m, and he is held at 0.6 m because his body needs the
    // remaining 0.3 m.
    EXPECT_THAT(startFaults("[0, 0, 3.5]"), IsEmpty());
    // Below his eyes, a low wall is in his way but not in the middle of his view.
    EXPECT_THAT(startFaults("[0, 0, 3.5]", Block("[0, 0.4, 1]", "[2.5, 0.8, 0.2]")),
                ElementsAre(HasSubstr("held 0.6 m ahead")));
    // The same house off to his side: its room starts at x = 1.5, so the middle of his view misses
    // it.
    EXPECT_THAT(startFaults("[3.5, 0, 0]"), ElementsAre(HasSubstr("looking at no house")));
}

TEST_F(LevelProofsTest, WantsALasersVolumeToCoverItsBeamFromItsHeadToTheWall) {
    const auto faultsWithWallAt = [&](const std::string& z) {
        return FaultsOf(std::string(Boundary) + Block("[0, 1, " + z + "]", "[2, 2, 0.2]") +
                        "{name: Beam, template: Traps/Laser, position: [0, 1, -3]},");
    };
    // The wall is 0.2 m thick, so its near face is at z = -1, 2 m from the laser at -3. With the
    // wall at 1 the beam runs on to 0.9, past the end of the volume; at -2 it stops at -2.1 and
    // the volume sticks out behind the wall.
    EXPECT_THAT(faultsWithWallAt("-0.9"), IsEmpty());
    EXPECT_THAT(faultsWithWallAt("1"), ElementsAre(Blames("Beam", "leaves the beam out")));
    EXPECT_THAT(faultsWithWallAt("-2"), ElementsAre(Blames("Beam", "reaches through the wall")));
}

/// Checks a copy of the shipped content, with some files spoilt.
class RecordChecksTest : public testing::Test {
protected:
    // The copy must be made before the option is redirected, as the option still names the source.
    // From then on edits touch only the temporary folder.
    RecordChecksTest() {
        std::filesystem::copy(_options.settings.contentFolder, _copy.Path(),
                              std::filesystem::copy_options::recursive);
        _options.settings.contentFolder = _copy.Path();
    }

    // Replaces the first occurrence only. If the text is not there, replace throws out_of_range,
    // so an edit that no longer fits the content fails instead of changing nothing.
    void Edit(const std::string& path, const std::string& from, const std::string& to) {
        std::string text = ReadFile(FileOf(path)).value();
        ASSERT_FALSE(ReplaceFile(FileOf(path), text.replace(text.find(from), from.size(), to)));
    }

    void Write(const std::string& path, const std::string& text) {
        ASSERT_FALSE(ReplaceFile(FileOf(path), text));
    }

    void WriteTask(const std::string& id, const std::string& keys) {
        // The id serves as file name and as record id alike, so faults can be matched by either.
        Write("StaticData/Tasks/" + id,
              fmt::format("{{kind: TaskStaticData, id: {}, description: Do it, {}}}", id, keys));
    }

    void Remove(const std::string& path) { ASSERT_TRUE(std::filesystem::remove(FileOf(path))); }

    std::vector<std::string> FoundFaults() const {
        // Made anew for each check, so that it sees the edits made since the last one. It has to
        // stay alive during CheckRecords, which is handed nothing but the list of faults.
        const Workbench workbench(_options);
        Faults faults;
        CheckRecords(faults);
        return faults.All();
    }

private:
    std::string FileOf(const std::string& path) const {
        return _copy.Path() + "/" + path + ".yaml";
    }

    TemporaryFolder _copy;
    Options _options;
};

TEST_F(RecordChecksTest, NamesWhatALevelOrTheCodeLacks) {
    Remove("UI/FinalScreen");
    Remove("StaticData/Enemy/EnemyData/Security");
    // The object stays in the scene but is no longer built from the runner's template.
    Edit("Scenes/Cottage", "template: Game/Runner", "name: Nothing");
    Edit("Scenes/Cottage", "PlayerInitialPoint: {index: 0}", "");
    Edit("Scenes/Hub", "rarity: Common", "rarity: Legendary");
    Edit("Scenes/Hub", "slotId: shelf2", "slotId: shelf1");
    Edit("Scenes/Hub", ", doorId: hub_basement", "");

    // Contains allows for further faults, since a removed record may be missed in more than one
    // place.
    EXPECT_THAT(FoundFaults(), AllOf(Contains(HasSubstr("UI/FinalScreen")),
                                     Contains(Blames("Cottage/Guard", "Security has no record")),
                                     Contains(Blames("Cottage", "GameRunner")),
                                     Contains(Blames("Cottage", "PlayerInitialPoint")),
                                     Contains(Blames("Hub/Chest", "nothing Legendary")),
                                     Contains(Blames("Shelf2", R"("shelf1" is taken)")),
                                     Contains(Blames("Basement door", "id that is not empty"))));
}

TEST_F(RecordChecksTest, NamesAFaultyDataFolder) {
    // The damage adds up and is never mended, yet one fault is expected each time: a broken levels
    // folder is hidden by broken tasks, and these by a broken item. Changing the order of the
    // steps would change what is reported.
    Remove("StaticData/Levels/0-Hub");
    EXPECT_THAT(FoundFaults(), ElementsAre(Blames("StaticData/Levels", "Hub")));
    WriteTask("\"\"", "type: StealItemsTotal");
    EXPECT_THAT(FoundFaults(), ElementsAre(Blames("StaticData/Tasks", "not empty")));
    Edit("StaticData/Items/Wine", "id: wine", "id: vase");
    EXPECT_THAT(FoundFaults(), ElementsAre(Blames("Wine", "taken by StaticData/Items/Vase")));
}

TEST_F(RecordChecksTest, NamesTasksThatCannotBeDone) {
    WriteTask("orphan", "type: StealItemsTotal, requiredCompletedTaskId: nobody");
    // These two wait for each other, so neither can ever begin. Both are blamed, and matching the
    // file name keeps the two faults apart.
    WriteTask("hen", "type: StealItemsTotal, requiredCompletedTaskId: egg");
    WriteTask("egg", "type: StealItemsTotal, requiredCompletedTaskId: hen");
    WriteTask("trip", "type: VisitLocationAndReturnHome, targetLevelKey: Hub");
    WriteTask("hoard", "type: StealItemsInSingleRun, targetValue: 100");
    WriteTask("locks", "type: OpenLockedDoorsInSingleRun, targetValue: 100");
    WriteTask("dash", "type: StealValueUnderTime, timeLimitSeconds: 1");
    // Just as far out of reach in one run as the others, but a total grows over many runs, so this
    // task must not be blamed.
    WriteTask("career", "type: StealItemsTotal, targetValue: 1000");

    EXPECT_THAT(FoundFaults(),
                UnorderedElementsAre(Blames("orphan", "no task"), Blames("hen.yaml", "for itself"),
                                     Blames("egg.yaml", "for itself"),
                                     Blames("trip", "no open mission"), Blames("hoard", "no run"),
                                     Blames("locks", "no run"), Blames("dash", "no run")));
}

}  // namespace
}  // namespace nightlark::playtest
