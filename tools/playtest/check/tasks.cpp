/*
 * Works out the most that one run of each open mission could give, and compares it with what each
 * task asks for. CheckTasks surveys the missions once, turning spawners and chest shots into lists
 * of sources, and then tests every task twice: its chain of required tasks, and its target. Luck
 * is taken at its best and ways are straight lines, so passing means that a target is not out of
 * reach, not that it is easy.
 */
#include "check/tasks.h"

#include <algorithm>
#include <numeric>

#include "check/records.h"
#include "check/staged_tree.h"
#include "core/factories/game_factory.h"
#include "core/flow/player_initial_point.h"
#include "gameplay/chests/loot_chest.h"
#include "gameplay/doors/door.h"
#include "player/body/first_person_controller.h"

namespace nightlark::playtest {
namespace {

/// Where one item may come from.
struct Source {
    std::vector<ItemStaticData*> pool;
    float fetchTime = 0;  // seconds from the start and back, as the crow flies
};

/// All that a mission has to give.
struct Mission {
    std::string key;
    std::vector<Source> spawners;
    std::vector<Source> chestShots;
    int lockedDoors = 0;
};

Mission Survey(const LevelStaticData& level, float walkingSpeed) {
    const StagedTree scene(Scene::Named(level.LevelKey).Root());
    const auto* start = scene.Root().FindInChildren<PlayerInitialPoint>();
    const auto sourceAt = [&](Vec3 place, Rarity rarity) {
        // Without a start every distance is 0, so the survey still works. CheckLevel reports the
        // missing start.
        const float distance = start ? glm::distance(start->Owner().Position(), place) : 0;
        // There and back: 30 m away at 4 metres per second makes 15 seconds.
        return Source{PoolOf(level, rarity), 2 * distance / walkingSpeed};
    };
    Mission mission{level.LevelKey};
    // Spawners come from the level's record, while chests and doors are read from the staged
    // scene.
    for (const ItemSpawnerData& spawner : level.ItemSpawners) {
        mission.spawners.push_back(sourceAt(spawner.Position, spawner.Rarity));
    }
    for (const auto* chest : scene.All<LootChest>()) {
        for (const ChestLootEntry& entry : chest->LootEntries()) {
            // An entry with a count of 3 becomes three sources, since each shot may give a
            // different item.
            std::fill_n(std::back_inserter(mission.chestShots), entry.Count(),
                        sourceAt(chest->Owner().Position(), entry.Rarity()));
        }
    }
    mission.lockedDoors =
        static_cast<int>(std::ranges::count_if(scene.All<Door>(), &Door::IsLocked));
    return mission;
}

/// How far one delivered item takes a task.
int WorthOf(const ItemStaticData& item, TaskType type) {
    switch (type) {
        case TaskType::StealHeavyItemsInSingleRun:
            // As a number, true is 1 and false is 0, so the sum over sources counts the items that
            // fit.
            return item.IsHeavy;
        case TaskType::DeliverNoisyItemToVan:
            return item.IsNoisy;
        case TaskType::StealRareItemsInSingleRun:
            // Everything above or beside Common counts as rare.
            return item.Rarity != Rarity::Common;
        case TaskType::StealValueWithoutHpLoss:
        case TaskType::StealValueUnderTime:
            return item.Price;
        default:
            return 1;
    }
}

/// The sum over the `count` best sources, when each gives its best.
int BestOf(const std::vector<Source>& sources, std::size_t count, const TaskStaticData& task) {
    std::vector<int> worths;
    for (const Source& source : sources) {
        // The limit is held against one round trip at a time, not against the sum of all trips.
        // With a limit of 60 seconds, a source that takes exactly 60 is already too far.
        const bool isTooFar = task.Type() == TaskType::StealValueUnderTime &&
                              source.fetchTime >= task.TimeLimitSeconds();
        // Starts at 0, so an empty pool is worth nothing but still has its entry. That way there
        // are as many worths as sources.
        int& best = worths.emplace_back();
        for (const ItemStaticData* item : source.pool) {
            best = std::max(best, isTooFar ? 0 : WorthOf(*item, task.Type()));
        }
    }
    // The highest come first, so cutting the list keeps the best: of 5, 9, 0 and 7 with a count of
    // 2, 9 and 7 remain and make 16.
    std::ranges::sort(worths, std::greater());
    worths.resize(count);
    return std::accumulate(worths.begin(), worths.end(), 0);
}

int BestRun(const Mission& mission, const TaskStaticData& task) {
    switch (task.Type()) {
        case TaskType::VisitLocationAndReturnHome:
            return mission.key == task.TargetLevelKey();
        case TaskType::OpenDoorWithLockpickTotal:
        case TaskType::OpenLockedDoorsInSingleRun:
            return mission.lockedDoors;
        // The division rounds down, so 5 spawners count as 2. Every chest shot counts.
        default:
            // Only half of the spawners fill.
            return BestOf(mission.spawners, mission.spawners.size() / 2, task) +
                   BestOf(mission.chestShots, mission.chestShots.size(), task);
    }
}

/// Some tasks add up over runs, and some are met at one stroke whatever their target.
int NeededInOneRun(const TaskStaticData& task) {
    // For the tasks that need 1, any progress in a run will do: a total of 50 items passes if some
    // run gives one, because runs can be repeated.
    switch (task.Type()) {
        case TaskType::VisitLocationAndReturnHome:
        case TaskType::StealItemsTotal:
        case TaskType::OpenDoorWithLockpickTotal:
        case TaskType::DeliverNoisyItemToVan:
            return 1;
        default:
            return task.TargetValue();
    }
}

void CheckTarget(const TaskStaticData& task, const std::vector<Mission>& missions) {
    // With no open mission this stays 0, and every task that needs more than that fails.
    int best = 0;
    for (const Mission& mission : missions) {
        best = std::max(best, BestRun(mission, task));
    }
    if (best >= NeededInOneRun(task)) {
        return;
    }
    task.Fail(task.Type() == TaskType::VisitLocationAndReturnHome
                  ? fmt::format(R"(no open mission has the key "{}")", task.TargetLevelKey())
                  : fmt::format("its target is {}, and no run gives more than {}",
                                task.TargetValue(), best));
}

void CheckChain(const TaskStaticData& task, const IStaticDataService& records) {
    std::vector<const TaskStaticData*> chain{&task};
    // Follows the requirements back until a task that waits for nothing.
    while (!chain.back()->RequiredCompletedTaskId().empty()) {
        const std::string& id = chain.back()->RequiredCompletedTaskId();
        const TaskStaticData* required = records.ForTask(id);
        if (!required) {
            // The lines below use the required task, so they rely on Fail not returning.
            chain.back()->Fail(fmt::format(R"(it waits for "{}", which is no task)", id));
        }
        // The loop need not lead back to the first task. If A waits for B, B for C and C for B,
        // the chain is A, B, C when B turns up again. Without this test the walk would never end.
        // Tasks are compared by address.
        if (std::ranges::find(chain, required) != chain.end()) {
            required->Fail(fmt::format(R"(it waits for itself, by way of "{}")",
                                       required->RequiredCompletedTaskId()));
        }
        chain.push_back(required);
    }
}

}  // namespace

void CheckTasks(const IStaticDataService& records, Faults& faults) {
    const StagedTree hero(Content::Current().Load<Template>(GameFactory::HeroPath).Root());
    const float walkingSpeed = hero.Root().Require<FirstPersonController>().walkingSpeed;
    std::vector<Mission> missions;
    for (const LevelStaticData* level : records.ForScenes()) {
        // Locked missions are left out, so a task that only they could meet is reported.
        if (!level->IsLock) {
            missions.push_back(Survey(*level, walkingSpeed));
        }
    }
    for (const TaskStaticData* task : records.ForTasks()) {
        // Two Attempts, so that a broken chain does not keep the target from being checked.
        faults.Attempt([&] { CheckChain(*task, records); });
        faults.Attempt([&] { CheckTarget(*task, missions); });
    }
}

}  // namespace nightlark::playtest
