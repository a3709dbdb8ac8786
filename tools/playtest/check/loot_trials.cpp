/*
 * Tries the loot of a level on every spawner and chest and reports items that vanish, keep moving,
 * drift off or cannot be taken. The work goes in rounds: each source puts out one item, the engine
 * runs until all of them lie still, then each item is judged and destroyed. Sources share the
 * wait, so the number of rounds follows the longest list and not the sum of all lists.
 */
#include "check/loot_trials.h"

#include <algorithm>

#include "check/reach.h"
#include "check/records.h"
#include "core/factories/game_factory.h"
#include "core/services/service_locator.h"
#include "core/static_data/spawn_markers.h"
#include "engine/scene/application.h"
#include "engine/scene/module.h"
#include "engine/scene/world.h"
#include "gameplay/chests/loot_chest.h"

namespace nightlark::playtest {
namespace {

/// A chest turns and scatters what it shoots at random.
constexpr int ShotsOfEachItem = 3;
constexpr int StepsBetweenLooks = 15;
// Thirty looks of 15 steps give the items at most 450 fixed steps to settle.
constexpr int MostLooks = 30;
constexpr float Stillness = 0.002f;  // metres between two looks
constexpr float MostDrift = 0.25f;   // metres from a spawner

/// A spawner or a chest, with the items still to be tried on it. It ends at its first fault.
struct Trial {
    const Object* source = nullptr;
    LootChest* chest = nullptr;
    std::vector<ItemStaticData*> untried;

    // Tests false once the object is gone, which is how a vanished item is told.
    Ref<Object> item;  // made from the last of `untried`
    Vec3 lastSeen;
    bool isStill = false;
};

// A spawner gets each item of its pool once. A chest gets each item three times for every loot
// entry, so an entry with a pool of 4 adds 12 shots.
std::vector<Trial> TrialsOf(const LevelStaticData& level) {
    std::vector<Trial> trials;
    for (const auto* marker : FindAllInScene<ItemSpawnMarker>()) {
        trials.push_back({&marker->Owner(), nullptr, PoolOf(level, marker->Rarity)});
    }
    for (auto* chest : FindAllInScene<LootChest>()) {
        Trial& trial = trials.emplace_back(Trial{&chest->Owner(), chest});
        for (const ChestLootEntry& entry : chest->LootEntries()) {
            for (ItemStaticData* item : PoolOf(level, entry.Rarity())) {
                trial.untried.insert(trial.untried.end(), ShotsOfEachItem, item);
            }
        }
    }
    return trials;
}

// Needs at least one untried item; TryLoot drops finished trials before each round to ensure it.
void Begin(Trial& trial) {
    auto& factory = ServiceLocator::Container().Registered<IGameFactory>();
    ItemStaticData& record = *trial.untried.back();
    trial.item = trial.chest ? &trial.chest->Shoot(record)
                             : &factory.CreateItem(record, trial.source->Position(), Quat{});
    // The first look measures movement from here.
    trial.lastSeen = trial.item->Position();
}

/// Runs the engine without the game, which would break in with ads.
void LetThingsFall() {
    // Modules do not alternate step by step: each runs its 15 steps and animates before the next
    // one begins.
    for (Module* module : Application::Current().Modules()) {
        for (int i = 0; i < StepsBetweenLooks; ++i) {
            module->FixedStep();
        }
        module->Animate();
    }
}

void AwaitRest(std::vector<Trial>& trials) {
    bool areAllStill = false;
    for (int look = 0; look < MostLooks && !areAllStill; ++look) {
        LetThingsFall();
        // All items must be still at the same look; a single one that moves keeps the wait going.
        areAllStill = true;
        for (Trial& trial : trials) {
            // A vanished item keeps its last place, so it counts as still and does not hold up the
            // others.
            const Vec3 place = trial.item ? trial.item->Position() : trial.lastSeen;
            // The exchange stores the new place and hands back the old one. A move of 0.001 m
            // counts as still, one of 0.003 m does not.
            trial.isStill = glm::distance(place, std::exchange(trial.lastSeen, place)) < Stillness;
            areAllStill = areAllStill && trial.isStill;
        }
    }
}

/// Empty when all is well.
std::string_view ProblemOf(const Trial& trial, const Object& hero, const Territory& territory) {
    // The order matters: only an item that exists can be looked at, and only one at rest has a
    // final place to judge.
    if (!trial.item) {
        return "vanishes";
    }
    if (!trial.isStill) {
        return "does not come to rest";
    }
    // Chests are left out, since they throw their loot.
    if (!trial.chest && glm::distance(trial.lastSeen, trial.source->Position()) > MostDrift) {
        return "does not stay on its spawner, but ends up";
    }
    return CanUse(hero, territory, *trial.item) ? "" : "cannot be seen and taken";
}

}  // namespace

void TryLoot(const LevelStaticData& level, const Object& hero, const Territory& territory,
             Faults& faults) {
    std::vector<Trial> trials = TrialsOf(level);
    const auto isOver = [](const Trial& trial) { return trial.untried.empty(); };
    // Finished trials are dropped before the first round too, as a source with an empty pool has
    // nothing to begin.
    for (std::erase_if(trials, isOver); !trials.empty(); std::erase_if(trials, isOver)) {
        std::ranges::for_each(trials, Begin);
        AwaitRest(trials);
        for (Trial& trial : trials) {
            const std::string_view problem = ProblemOf(trial, hero, territory);
            if (problem.empty()) {
                trial.untried.pop_back();
            } else {
                // The name comes from the last untried item, so it is read before the list is
                // cleared. Clearing it ends the trial, which limits a source to one fault.
                faults.Add(*trial.source, fmt::format("{} {} at {}", trial.untried.back()->Name(),
                                                      problem, Written(trial.lastSeen)));
                trial.untried.clear();
            }
            if (trial.item) {
                // Taken away so that it does not lie where the next item appears.
                Destroy(*trial.item);
            }
        }
    }
}

}  // namespace nightlark::playtest
