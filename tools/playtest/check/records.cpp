/*
 * Loads what the game would load and reports what does not fit. CheckRecords starts with the paths
 * fixed in code, goes on to every scene and then to each level with its scene, and ends with the
 * tasks. Scenes are staged only while they are looked at. One map of saved ids passes through all
 * levels, so a clash between two levels shows up as well as one within a level.
 */
#include "check/records.h"

#include <algorithm>
#include <map>

#include "app/setup.h"
#include "check/staged_tree.h"
#include "check/tasks.h"
#include "core/factories/game_factory.h"
#include "core/factories/ui_factory.h"
#include "core/flow/bootstrap_state.h"
#include "core/flow/game_bootstrapper.h"
#include "core/flow/player_initial_point.h"
#include "core/flow/window_triggers.h"
#include "core/static_data/spawn_markers.h"
#include "core/static_data/static_data_service.h"
#include "gameplay/chests/loot_chest_progress_saver.h"
#include "gameplay/doors/door_lock_progress_saver.h"
#include "gameplay/economy/item_display_slot.h"
#include "gameplay/van/van_loot_zone.h"
#include "sdk/mediation/local_mediation.h"
#include "vestory_master/ads/local_ad.h"
#include "vestory_master/settings.h"
#include "workbench.h"

namespace nightlark::playtest {
namespace {

// Each of these has to load as a Template. The list is kept by hand, so a path that is missing
// here is not checked by this loop.
constexpr std::array TemplatesOfTheCode{
    BootstrapState::RespawnCurtainPath,
    GameFactory::HeroPath,
    GameFactory::HudPath,
    GameFactory::EnemySpawnPointPath,
    GameFactory::ItemSpawnPointPath,
    GameFactory::ItemPath,
    UIFactory::LevelButtonPath,
    UIFactory::HubControllerPath,
    UIFactory::FinalControllerPath,
    UIFactory::HubShopTasksWindowPath,
    UIFactory::ShopItemViewPath,
    UIFactory::TaskItemViewPath,
    UIFactory::ObjectiveTextViewPath,
    UIFactory::ReviveOfferWindowPath,
    UIFactory::RewardOfferWindowPath,
    sdk::LocalMediation::AdPath,
    sdk::LocalMediation::RewardedAdPath,
    sdk::LocalMediation::BannerPath,
    vestory::LocalAd::TemplatePath,
};

/// The paths of the objects that hold the ids, by the kind of saver and the id.
using SavedIds = std::map<std::pair<std::type_index, std::string>, std::string>;

void CheckPathsOfTheCode(Faults& faults) {
    // One Attempt for each path, not one around the loop, so that each is tried by itself. Only
    // the loading matters, and the result is dropped.
    for (const char* path : TemplatesOfTheCode) {
        faults.Attempt([&] { Content::Current().Load<Template>(path); });
    }
    faults.Attempt(
        [] { Content::Current().Load<vestory::Settings>(vestory::Settings::AssetName); });
    faults.Attempt([] { Scene::Named(FirstScene); });
}

template <class T>
void ExpectA(const StagedTree& scene, Faults& faults) {
    // The search skips inactive objects, so one that is switched off in the scene does not meet
    // the expectation.
    if (scene.All<T>().empty()) {
        faults.Add(scene.Root(), "expected an active object with a " + TypeName(typeid(T)));
    }
}

template <class Saver>
void CheckSavedIds(const StagedTree& scene, SavedIds& taken, Faults& faults) {
    // Inactive savers count too, since a switched-off object still holds its id.
    for (const Saver* saver : scene.All<Saver>(Inactive::Include)) {
        const std::optional<std::string> id = saver->SavedId();
        if (!id) {
            continue;
        }
        // The kind of saver is part of the key: a door and a chest may share an id, but two doors
        // may not, even on different levels. When the key is taken, insert keeps the old entry, so
        // the holder is the first object that had the id.
        const auto [holder, isNew] = taken.insert({{typeid(Saver), *id}, saver->Owner().Path()});
        // Tested before the clash, so that a second empty id is reported as empty and not as
        // taken.
        if (id->empty()) {
            faults.Add(saver->Owner(), "expected a saved id that is not empty");
        } else if (!isNew) {
            faults.Add(saver->Owner(),
                       fmt::format(R"(the saved id "{}" is taken by "{}")", *id, holder->second));
        }
    }
}

void CheckPool(const LevelStaticData& level, const StagedTree& scene, Faults& faults) {
    const auto expect = [&](const Component& asker, Rarity rarity) {
        // One item of the rarity is enough. Every spawner or chest entry that asks in vain adds a
        // fault of its own, so one gap in the items may be reported many times.
        if (PoolOf(level, rarity).empty()) {
            faults.Add(asker.Owner(), fmt::format("the items of {} hold nothing {}", level.Path(),
                                                  EnumName(rarity)));
        }
    };
    for (const auto* marker : scene.All<ItemSpawnMarker>()) {
        expect(*marker, marker->Rarity);
    }
    for (const auto* chest : scene.All<LootChest>()) {
        for (const ChestLootEntry& entry : chest->LootEntries()) {
            expect(*chest, entry.Rarity());
        }
    }
}

void CheckLevel(const LevelStaticData& level, const IStaticDataService& records, SavedIds& ids,
                Faults& faults) {
    const StagedTree scene(Scene::Named(level.LevelKey).Root());
    ExpectA<PlayerInitialPoint>(scene, faults);
    // Other kinds of level, such as the hub, need only the place where the player starts.
    if (level.LevelType == LevelType::Gameplay) {
        ExpectA<FinalTrigger>(scene, faults);
        ExpectA<VanLootZone>(scene, faults);
    }
    for (const auto* guard : scene.All<EnemySpawnMarker>()) {
        if (!records.ForEnemy(guard->EnemyTypeId)) {
            faults.Add(guard->Owner(), fmt::format("the guard type {} has no record",
                                                   EnumName(guard->EnemyTypeId)));
        }
    }
    CheckPool(level, scene, faults);
    CheckSavedIds<DoorLockProgressSaver>(scene, ids, faults);
    CheckSavedIds<LootChestProgressSaver>(scene, ids, faults);
    CheckSavedIds<ItemDisplaySlot>(scene, ids, faults);
}

}  // namespace

void CheckRecords(Faults& faults) {
    CheckPathsOfTheCode(faults);
    for (const std::string& name : SceneNames()) {
        // The temporary tree lives until the call to ExpectA is over, and is destroyed before the
        // next scene is staged.
        faults.Attempt([&] { ExpectA<GameRunner>(StagedTree(Scene::Named(name).Root()), faults); });
    }
    // The outer Attempt covers the loading of the records, without which nothing inside it can be
    // checked. The inner ones keep the levels apart.
    faults.Attempt([&] {
        StaticDataService records;
        records.Load();
        // Declared outside the loop, because ids have to be unique across levels.
        SavedIds ids;
        for (const LevelStaticData* level : AllLevels()) {
            faults.Attempt([&] { CheckLevel(*level, records, ids, faults); });
        }
        CheckTasks(records, faults);
    });
}

std::vector<const LevelStaticData*> AllLevels() {
    StaticDataService records;
    records.Load();
    std::vector<const LevelStaticData*> levels = records.ForScenes();
    levels.insert(levels.begin(), &records.ForHub());
    return levels;
}

std::vector<ItemStaticData*> PoolOf(const LevelStaticData& level, Rarity rarity) {
    // A copy, so the level keeps its full list. Order and repeats stay as they are, and the result
    // is empty if nothing has the rarity.
    std::vector<ItemStaticData*> pool = level.Items;
    std::erase_if(pool, [&](const ItemStaticData* item) { return item->Rarity != rarity; });
    return pool;
}

}  // namespace nightlark::playtest
