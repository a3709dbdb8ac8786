/*
 * Creates a level's objects from templates and connects them to the services and to the hero.
 * `CreateHero` stores the hero that `CreateEnemy` later dereferences, so it has to run first. The
 * spawner methods make a spawn point and at once put a guard or an item under it. Beside this, the
 * factory collects the progress readers and writers, until `Cleanup` empties both lists and
 * forgets the hero and the HUD.
 */
#include "core/factories/game_factory.h"

#include "core/factories/asset_provider.h"
#include "core/factories/require_in_children.h"
#include "core/factories/spawn_points.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/world.h"
#include "gameplay/items/pickable_item.h"
#include "gameplay/persistence/carried_items.h"
#include "security/guards/attack_cone_detector.h"
#include "security/guards/enemy_ai.h"
#include "security/guards/enemy_attack_sequence.h"

namespace nightlark {

Object& GameFactory::CreateHero(Vec3 position, Quat rotation) {
    Object& hero = _assetProvider.Instantiate(HeroPath, position, rotation);
    _playerObject = &hero;
    // A hero template without a restorer is accepted; the hero is then returned as it was
    // instantiated.
    if (auto* restorer = hero.Find<PlayerInventoryRestorer>()) {
        restorer->Construct(*this, _staticDataService);
    }
    return hero;
}

Object& GameFactory::CreateHUD() {
    _hudObject = &_assetProvider.Instantiate(HudPath);
    return *_hudObject;
}

// Drops references only and destroys nothing.
void GameFactory::Cleanup() {
    _progressReaders.clear();
    _progressWriters.clear();
    _playerObject = nullptr;
    _hudObject = nullptr;
}

Object& GameFactory::CreateEnemy(EnemyTypeId enemyTypeId, Object& parent,
                                 const std::vector<EnemyWaypointData>& patrolWaypoints) {
    const EnemyStaticData* record = _staticDataService.ForEnemy(enemyTypeId);
    // Checked before anything is instantiated, so a type without a record leaves no guard behind.
    if (!record) {
        throw ContentError(
            fmt::format("StaticData/Enemy/EnemyData: expected a record for the guard type {}",
                        EnumName(enemyTypeId)));
    }
    Object& guard = Instantiate(*record->Template(), &parent, Pose{parent.Position(), Quat{}});
    // The detector and the attack sequence are optional, but a guard without an `EnemyAI` is a
    // failure. All three searches cover the guard and its children, because the parts may sit on
    // different objects of the template.
    if (auto* detector = guard.FindInChildren<AttackConeDetector>()) {
        detector->Construct(*_playerObject);
        detector->ApplyConfig(record);
    }
    if (auto* attackSequence = guard.FindInChildren<EnemyAttackSequence>()) {
        attackSequence->Construct(*_playerObject);
    }
    auto& brain = RequireInChildren<EnemyAI>(guard);
    brain.Construct(*_playerObject);
    brain.Initialize(patrolWaypoints, _guardSleepTimerService, record);
    return guard;
}

void GameFactory::CreateEnemySpawner(Vec3 position, EnemyTypeId typeId,
                                     const std::vector<EnemyWaypointData>& patrolWaypoints) {
    auto& point =
        _assetProvider.Instantiate(EnemySpawnPointPath, position).Require<EnemySpawnPoint>();
    point.Constract(*this);
    point.MonsterTypeId = typeId;
    // The spawn point becomes the guard's parent, and so gives it its position.
    CreateEnemy(typeId, point.Owner(), patrolWaypoints);
}

void GameFactory::CreateItemSpawner(Vec3 position, Rarity rarity,
                                    const std::vector<ItemStaticData*>& items) {
    auto& point =
        _assetProvider.Instantiate(ItemSpawnPointPath, position).Require<ItemSpawnPoint>();
    point.Constract(*this);
    point.Rarity = rarity;
    // The answer is dropped: when no item has this rarity, the point simply stays empty.
    CreateItem(rarity, point.Owner(), items);
}

Object& GameFactory::CreateItem(ItemStaticData& itemData, Object& parent, Vec3 localPosition,
                                Vec3 localEulerAngles) {
    Object& item = _assetProvider.Instantiate(ItemPath, &parent);
    item.Require<PickableItem>().Initialize(itemData);
    // Set after parenting, because both values are relative to the parent.
    item.SetLocalPosition(localPosition);
    item.SetLocalRotation(FromEuler(localEulerAngles));
    return item;
}

Object& GameFactory::CreateItem(ItemStaticData& itemData, Vec3 position, Quat rotation) {
    Object& item = _assetProvider.Instantiate(ItemPath, position);
    item.Require<PickableItem>().Initialize(itemData);
    // The overload used above takes no rotation, so it is applied afterwards.
    item.SetRotation(rotation);
    return item;
}

Object* GameFactory::CreateItem(Rarity rarity, Object& parent,
                                const std::vector<ItemStaticData*>& items) {
    ItemStaticData* itemData = RandomItemOf(rarity, items);
    // The choice comes before the instantiation, so a null answer leaves no empty item in the
    // scene.
    if (!itemData) {
        return nullptr;
    }
    Object& item = _assetProvider.Instantiate(ItemPath, &parent);
    item.Require<PickableItem>().Initialize(*itemData);
    return &item;
}

void GameFactory::RegisterSceneProgressWatchers() {
    // Adds to the lists without looking for duplicates: a second pass without `Cleanup` in between
    // lists the same readers again.
    for (ISavedProgressReader* reader : FindAllInScene<ISavedProgressReader>()) {
        Register(*reader);
    }
}

void GameFactory::RegisterProgressWatchers(const Object& object) {
    for (ISavedProgressReader* reader : object.FindAllInChildren<ISavedProgressReader>()) {
        Register(*reader);
    }
}

void GameFactory::Register(ISavedProgressReader& reader) {
    _progressReaders.emplace_back(&reader);
    // A writer is found through its reader interface and lands in both lists. Three readers, one
    // of which also writes, give three entries in one list and one in the other.
    if (auto* writer = dynamic_cast<ISavedProgress*>(&reader)) {
        _progressWriters.emplace_back(writer);
    }
}

}  // namespace nightlark
