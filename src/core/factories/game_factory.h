// Makes the hero, the HUD, guards and loot, and lists the level's progress readers and writers.
#pragma once

#include <vector>

#include "core/progress/saved_progress.h"
#include "core/static_data/spawner_data.h"
#include "engine/scene/object.h"

namespace nightlark {

// These types appear below only as references and pointers, so declarations are enough and the
// full headers stay in the source file.
class IAssetProvider;
class IGuardSleepTimerService;
class IStaticDataService;
class ItemStaticData;

// The view of the factory that spawn points and the save service receive. The player object, the
// random choice of an item and the registration of single objects exist only on `GameFactory`.
class IGameFactory : public IService {
public:
    // Null until a HUD is created or set, and again after `Cleanup`.
    virtual Object* HUDObject() const = 0;
    virtual void SetHUDObject(Object* hud) = 0;
    // Refers to the live list, not to a snapshot. Registering may reallocate it and `Cleanup`
    // empties it, so keep no iterators across those calls.
    virtual const std::vector<Ref<ISavedProgressReader>>& ProgressReaders() const = 0;
    virtual const std::vector<Ref<ISavedProgress>>& ProgressWriters() const = 0;

    // Also remembers the new object as the hero that guards are constructed with.
    virtual Object& CreateHero(Vec3 position, Quat rotation) = 0;
    // The new HUD becomes the answer of `HUDObject`.
    virtual Object& CreateHUD() = 0;
    /// Forgets the level. Its objects go with their scene.
    virtual void Cleanup() = 0;

    /// The hero must exist.
    virtual Object& CreateEnemy(EnemyTypeId enemyTypeId, Object& parent,
                                const std::vector<EnemyWaypointData>& patrolWaypoints) = 0;
    // Creates the guard immediately, not later, so the hero must exist here as well.
    virtual void CreateEnemySpawner(Vec3 position, EnemyTypeId typeId,
                                    const std::vector<EnemyWaypointData>& patrolWaypoints) = 0;
    // `items` is the pool to draw from; one item at most is created.
    virtual void CreateItemSpawner(Vec3 position, Rarity rarity,
                                   const std::vector<ItemStaticData*>& items) = 0;
    // The position and the angles are relative to `parent`.
    virtual Object& CreateItem(ItemStaticData& itemData, Object& parent, Vec3 localPosition,
                               Vec3 localEulerAngles) = 0;
    // Creates the item without a parent, at a place in the world.
    virtual Object& CreateItem(ItemStaticData& itemData, Vec3 position, Quat rotation) = 0;

    /// Registers the readers and writers that are in the scene now.
    virtual void RegisterSceneProgressWatchers() = 0;
};

// Keeps references to its three services, which must outlive it.
class GameFactory final : public IGameFactory {
public:
    // Resource paths for the asset provider. The spawn point and item templates must carry their
    // component on the root object, because the factory looks for it there and not in the
    // children.
    static constexpr const char* HeroPath = "Player/[ PLAYER ]";
    static constexpr const char* HudPath = "HUD/[ HUD ]";
    static constexpr const char* EnemySpawnPointPath = "Enemies/EnemySpawnPoint";
    static constexpr const char* ItemSpawnPointPath = "Items/ItemSpawnPoint";
    static constexpr const char* ItemPath = "Items/Item";

    GameFactory(IAssetProvider& assetProvider, IStaticDataService& staticDataService,
                IGuardSleepTimerService& guardSleepTimerService)
        : _assetProvider(assetProvider),
          _staticDataService(staticDataService),
          _guardSleepTimerService(guardSleepTimerService) {}

    Object* PlayerObject() const { return _playerObject.Get(); }
    // Affects only guards created afterwards; existing ones are not told of the change.
    void SetPlayerObject(Object* player) { _playerObject = player; }
    Object* HUDObject() const override { return _hudObject.Get(); }
    void SetHUDObject(Object* hud) override { _hudObject = hud; }
    const std::vector<Ref<ISavedProgressReader>>& ProgressReaders() const override {
        return _progressReaders;
    }
    const std::vector<Ref<ISavedProgress>>& ProgressWriters() const override {
        return _progressWriters;
    }

    Object& CreateHero(Vec3 position, Quat rotation) override;
    Object& CreateHUD() override;
    void Cleanup() override;

    Object& CreateEnemy(EnemyTypeId enemyTypeId, Object& parent,
                        const std::vector<EnemyWaypointData>& patrolWaypoints) override;
    void CreateEnemySpawner(Vec3 position, EnemyTypeId typeId,
                            const std::vector<EnemyWaypointData>& patrolWaypoints) override;
    void CreateItemSpawner(Vec3 position, Rarity rarity,
                           const std::vector<ItemStaticData*>& items) override;
    Object& CreateItem(ItemStaticData& itemData, Object& parent, Vec3 localPosition,
                       Vec3 localEulerAngles) override;
    Object& CreateItem(ItemStaticData& itemData, Vec3 position, Quat rotation) override;
    /// A random one of that rarity. Null when the list has none.
    Object* CreateItem(Rarity rarity, Object& parent, const std::vector<ItemStaticData*>& items);

    void RegisterSceneProgressWatchers() override;
    // Covers one object and its children, for what is created after the pass over the scene.
    // Objects registered before are added again.
    void RegisterProgressWatchers(const Object& object);
    void Register(ISavedProgressReader& reader);

private:
    IAssetProvider& _assetProvider;
    IStaticDataService& _staticDataService;
    IGuardSleepTimerService& _guardSleepTimerService;
    // `Register` is the one place that adds to either list, so whatever is in the writers is also
    // in the readers.
    std::vector<Ref<ISavedProgressReader>> _progressReaders;
    std::vector<Ref<ISavedProgress>> _progressWriters;
    // Set by `CreateHero` or `SetPlayerObject`. `CreateEnemy` dereferences it without a check.
    Ref<Object> _playerObject;
    Ref<Object> _hudObject;
};

}  // namespace nightlark
